#include <gtest/gtest.h>

#include <memory>

namespace tessary {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LETTERFIELD_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef LETTERFIELD_ADDRESS_SANITIZER
[[gnu::noinline]] int ReadOnePastTheEndOfABlock(int length) {
    const auto block = std::make_unique<int[]>(static_cast<size_t>(length));
    volatile const int* end = block.get() + length;
    return *end;
}
#endif

// A report without function names cannot be read, and the sanitizer says so only in a warning.
TEST(SanitizerReports, NameTheFunctionAndLineAtFault) {
#ifndef LETTERFIELD_ADDRESS_SANITIZER
    GTEST_SKIP() << "Only the address sanitizer's build writes reports.";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        ReadOnePastTheEndOfABlock(4),
        "heap-buffer-overflow(.|\n)*#0 0x[0-9a-f]+ in "
        "tessary::\\(anonymous namespace\\)::ReadOnePastTheEndOfABlock\\(int\\) .*sanitizer_test\\.cpp:[0-9]+");
#endif
}

}  // namespace
}  // namespace tessary
