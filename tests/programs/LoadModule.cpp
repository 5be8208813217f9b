// Loads a module as a program does when it first needs it, resolving every symbol at once, and finds its export:
// kestrum-load-module MODULE EXPORT. It answers with status 0 when both are found.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: kestrum-load-module MODULE EXPORT\n", stderr);
    return 2;
  }
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!module || !dlsym(module, argv[2])) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  return 0;
}
