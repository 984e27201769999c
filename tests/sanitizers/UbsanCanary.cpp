// Overflows a signed int on purpose: the sanitized build's proof that UBSan is on and stops there.
#include <climits>
#include <cstdio>

int main(int argc, char** /*argv*/) {
  volatile int largest = INT_MAX;
  int sum = largest + argc;  // argc is at least 1
  std::printf("not stopped: %d\n", sum);
  return 0;
}
