// Loses a block on purpose: with tests/lsan.supp in force, the sanitized runs must still report
// a leak of our own.
#include <cstdlib>

namespace {

void* volatile kept = nullptr;

[[gnu::noinline]] void Lose() {
    kept = std::malloc(64);
    kept = nullptr;
}

}  // namespace

int main() {
    Lose();
    return 0;
}
