#!/usr/bin/env bash
# Builds the libraries of the Windows program for MinGW-w64 from Debian's
# source packages, with Debian's patches, at the versions installed for the
# Linux build: libcurl (Schannel, HTTP only), RE2, utf8proc, libidn2 and
# GoogleTest.
# zlib comes from libz-mingw-w64-dev; nlohmann-json is header-only and used
# from the Debian headers.
#
#   scripts/windows-deps.sh <directory>
#
# The sources are fetched with apt-get source through a private apt
# configuration that adds the deb-src entries (the machine's own sources are
# not touched), and everything is kept below <directory>: sources in src/,
# builds in build/, the installed libraries in prefix/. A library whose
# source version is already installed there is not built again.
set -euo pipefail

root_dir="$(cd "$(dirname "$0")/.." && pwd)"
deps="$(mkdir -p "$1" && cd "$1" && pwd)"
prefix="$deps/prefix"
toolchain="$root_dir/cmake/mingw-w64.cmake"
jobs="${STRATO_JOBS:-4}"
mkdir -p "$deps/src" "$deps/build" "$prefix/lib/pkgconfig"

# --- private apt configuration with the source entries -------------------
apt_dir="$deps/apt"
apt_opts=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir/cache"
  -o "APT::Sandbox::User=root"
)
source_lists_ready=0
prepare_apt() {
  [ "$source_lists_ready" = 1 ] && return
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/sources.list.d"
  : > "$apt_dir/sources.list"
  # Every binary entry of the machine, as a source entry.
  local f
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >> "$apt_dir/sources.list"
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/sources.list.d/$(basename "$f")"
  done
  apt-get "${apt_opts[@]}" -qq update
  source_lists_ready=1
}

# The source package and version behind an installed binary package.
source_of() { dpkg-query -W -f='${source:Package}' "$1"; }
version_of() { dpkg-query -W -f='${source:Version}' "$1"; }

# Fetches and unpacks (patches applied) one source package; prints its directory.
fetch() {
  local pkg="$1" version="$2" upstream dir
  upstream="${version#*:}"
  upstream="${upstream%-*}"
  dir="$deps/src/$pkg-$upstream"
  if [ ! -f "$dir/.fetched-$version" ]; then
    prepare_apt
    rm -rf "$dir"
    (cd "$deps/src" && apt-get "${apt_opts[@]}" -qq source "$pkg=$version" >/dev/null)
    touch "$dir/.fetched-$version"
  fi
  echo "$dir"
}

# Configures, builds and installs one CMake project for Windows.
cmake_build() {
  local name="$1" src="$2"
  shift 2
  cmake -S "$src" -B "$deps/build/$name" -G Ninja -Wno-dev \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DSTRATO_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF "$@" >"$deps/build/$name.log"
  cmake --build "$deps/build/$name" -j "$jobs" >>"$deps/build/$name.log"
  cmake --install "$deps/build/$name" >>"$deps/build/$name.log"
}

# Builds a library unless this version is already installed in the prefix.
library() {
  local name="$1" binary="$2" pkg version src
  pkg="$(source_of "$binary")"
  version="$(version_of "$binary")"
  local stamp="$prefix/.$name-$version"
  [ -f "$stamp" ] && return
  echo "windows-deps: $pkg $version" >&2
  src="$(fetch "$pkg" "$version")"
  "build_$name" "$src"
  touch "$stamp"
}

build_curl() {
  cmake_build curl "$1" \
    -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DENABLE_MANUAL=OFF \
    -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DHTTP_ONLY=ON \
    -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBSSH=OFF -DCURL_USE_GSSAPI=OFF -DUSE_LIBIDN2=OFF -DUSE_WIN32_IDN=OFF \
    -DUSE_NGHTTP2=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DCURL_ZLIB=OFF -DENABLE_UNIX_SOCKETS=OFF \
    -DCURL_DISABLE_NTLM=ON \
    -DCURL_CA_BUNDLE=none -DCURL_CA_PATH=none -DCURL_DISABLE_ALTSVC=ON -DCURL_DISABLE_HSTS=ON
}

build_re2() {
  local src="$1"
  # The generated tables, from the machine's Unicode data (Debian's patch
  # points the generator there).
  (cd "$src" && perl re2/make_perl_groups.pl > re2/perl_groups.cc &&
     python3 re2/make_unicode_casefold.py > re2/unicode_casefold.cc &&
     python3 re2/make_unicode_groups.py > re2/unicode_groups.cc)
  cmake_build re2 "$src" -DRE2_BUILD_TESTING=OFF
  cat > "$prefix/lib/pkgconfig/re2.pc" <<PC
prefix=$prefix
Name: re2
Description: RE2 regular expressions (static, Windows)
Version: ${src##*/re2-}
Cflags: -I\${prefix}/include
Libs: -L\${prefix}/lib -lre2
PC
}

build_utf8proc() {
  cmake_build utf8proc "$1" -DUTF8PROC_ENABLE_TESTING=OFF
  # Static use needs the export macro switched off.
  sed -i 's/^Cflags:\(.*\)$/Cflags:\1 -DUTF8PROC_STATIC/' "$prefix/lib/pkgconfig/libutf8proc.pc"
}

# libidn2 with the subset of libunistring its source carries (there is no
# libunistring for Windows here), static; only the library is built (gnulib,
# that subset, then lib/), not its program, tests or documentation.
build_libidn2() {
  local src="$1" build="$deps/build/libidn2" dir
  rm -rf "$build"
  mkdir -p "$build"
  (cd "$build" &&
     "$src/configure" --host=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix \
       AR=x86_64-w64-mingw32-gcc-ar-posix RANLIB=x86_64-w64-mingw32-gcc-ranlib-posix \
       --prefix="$prefix" --enable-static --disable-shared --disable-doc --disable-nls \
       --disable-valgrind-tests --without-libiconv-prefix --without-libunistring-prefix &&
     for dir in gl unistring lib; do make -C "$dir" -j "$jobs"; done &&
     make -C lib install && make install-pkgconfigDATA) >"$deps/build/libidn2.log" 2>&1
  rm -f "$prefix/lib/libidn2.la"
}

build_googletest() {
  cmake_build googletest "$1" -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF
}

# nlohmann-json: Debian's headers and package configuration, seen from the prefix.
mkdir -p "$prefix/include" "$prefix/share/cmake"
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
rm -rf "$prefix/share/cmake/nlohmann_json"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

library curl libcurl4-openssl-dev
library re2 libre2-dev
library utf8proc libutf8proc-dev
library libidn2 libidn2-dev
library googletest libgtest-dev
