/*
 * Exits 0 only if the cross-unit call returns 42.
 */
#include <cstdio>

int ReleaseLinkAnswer(int n);

int main() {
  const int answer = ReleaseLinkAnswer(7);
  std::printf("%d\n", answer);
  return answer == 42 ? 0 : 1;
}
