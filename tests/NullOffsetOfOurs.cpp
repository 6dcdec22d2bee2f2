// Steps a null pointer on purpose, as the flood fill once did at every start without a report:
// the sanitized runs must stop at arithmetic on a null pointer, which GCC's UBSan lets pass and
// clang's reports.
#include <cstdio>

namespace {

unsigned char* volatile none = nullptr;

[[gnu::noinline]] unsigned char* Step(unsigned char* row, int x) { return row + x; }

}  // namespace

int main(int argc, char**) {
    std::printf("%p\n", static_cast<void*>(Step(none, argc + 10)));
    return 0;
}
