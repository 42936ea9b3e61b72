# shellcheck shell=bash
# What a process has mapped and resident, for benchmarks/instances.sh and
# benchmarks/startup.sh. Sourced; defines:
#
#   mapsProbeBuild <dir>      compiles benchmarks/maps_probe.c into
#                             <dir>/maps_probe.so (a C compiler, cc)
#   mapsLaunch <file>         sets launch to the words that run a program
#                             with the probe loaded, writing what was
#                             resident at its end to <file>
#   mapsSummary <exe> <file>  one line of figures in KiB from that file:
#                               peak       maximum resident set (VmHWM)
#                               faults     minor page faults
#                               code       the executable's own code
#                                          resident (its r-x mapping): the
#                                          code pages the run touched, with
#                                          the kernel's fault-around, which
#                                          maps the 64 KiB block around each
#                                          fault
#                               data       the executable's other mappings
#                                          (constants, relocated tables, data)
#                               libraries  the shared libraries and the loader
#                               anon       heap, stack and anonymous mappings
#
# Resident pages are counted at exit, where nothing of the code or the
# libraries has been unmapped; the heap may have been given back by then,
# so the peak is the figure for the whole run.

mapsProbeBuild() {
  mapsProbe=$1/maps_probe.so
  "${CC:-cc}" -shared -fPIC -O2 -o "$mapsProbe" "$root/benchmarks/maps_probe.c" -ldl
}

mapsLaunch() {
  : > "$1"
  launch=(env STRATO_MAPS_OUT="$1" LD_PRELOAD="$mapsProbe")
}

mapsSummary() {
  awk -v exe="$(realpath "$1")" '
    $1 == "peak" { peak = $2; faults = $3 }
    $1 == "map" {
      path = $5
      for (i = 6; i <= NF; i++) path = path " " $i
      if (path == exe) { if ($4 ~ /x/) code += $3; else data += $3 }
      else if (path ~ /^\//) libraries += $3
      else anon += $3
    }
    END { printf "%d %d %d %d %d %d\n", peak, faults, code, data, libraries, anon }' "$2"
}
