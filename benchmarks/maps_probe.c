/* What a process has mapped and resident when it ends, for the memory
 * benchmarks (benchmarks/instances.sh, benchmarks/startup.sh): never linked
 * into the program. Loaded with LD_PRELOAD; its destructor runs after the
 * program's own at exit and appends to the file named by STRATO_MAPS_OUT:
 *
 *   peak <VmHWM KiB> <minor faults> <major faults>
 *   map <size KiB> <Rss KiB> <perms> <path or [heap], [stack], [anon]>
 *
 * one map line per mapping in /proc/self/smaps, its own mapping left out.
 * Written in C with the C library alone, so that loading it adds no C++
 * runtime to the process it measures. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>

static long statusField(const char* name) {
  FILE* f = fopen("/proc/self/status", "r");
  char line[256];
  long value = -1;
  size_t n = strlen(name);
  if (f == NULL) return -1;
  while (fgets(line, sizeof line, f) != NULL) {
    if (strncmp(line, name, n) == 0 && line[n] == ':') {
      value = strtol(line + n + 1, NULL, 10);
      break;
    }
  }
  fclose(f);
  return value;
}

__attribute__((destructor)) static void dumpMaps(void) {
  const char* path = getenv("STRATO_MAPS_OUT");
  if (path == NULL || *path == '\0') return;
  Dl_info self;
  const char* own = dladdr((void*)dumpMaps, &self) != 0 ? self.dli_fname : "";
  FILE* in = fopen("/proc/self/smaps", "r");
  FILE* out = fopen(path, "a");
  if (in == NULL || out == NULL) {
    if (in != NULL) fclose(in);
    if (out != NULL) fclose(out);
    return;
  }
  struct rusage usage;
  getrusage(RUSAGE_SELF, &usage);
  fprintf(out, "peak %ld %ld %ld\n", statusField("VmHWM"), usage.ru_minflt, usage.ru_majflt);
  char line[4352];
  char perms[8] = "";
  char name[4096] = "";
  long size = 0;
  int have = 0;
  while (fgets(line, sizeof line, in) != NULL) {
    unsigned long start, end;
    char p[8];
    int offset = 0;
    if (sscanf(line, "%lx-%lx %7s %*s %*s %*s %n", &start, &end, p, &offset) == 3 && offset > 0) {
      char* rest = line + offset;
      rest[strcspn(rest, "\n")] = '\0';
      snprintf(perms, sizeof perms, "%s", p);
      snprintf(name, sizeof name, "%s", *rest != '\0' ? rest : "[anon]");
      size = (long)((end - start) / 1024);
      have = 1;
    } else if (have && strncmp(line, "Rss:", 4) == 0) {
      if (strcmp(name, own) != 0) fprintf(out, "map %ld %ld %s %s\n", size, strtol(line + 4, NULL, 10), perms, name);
      have = 0;
    }
  }
  fclose(in);
  fclose(out);
}
