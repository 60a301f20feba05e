// Number texts longer than 2^32 bytes, whose digit counts overflow any 32-bit
// counter. The text is one small file mapped over and over into a reserved
// range, so it costs a megabyte of memory however long it is.
#include "platform/runtime/NumberParse.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace velmora {
namespace {

constexpr size_t kPiece = 1 << 20;
constexpr size_t kPieces = 4096;  // 2^32 bytes in all

// A memory file of one piece; first and last say what its first and last
// bytes are, every other byte is '0'.
int ZeroPiece(std::string_view first, std::string_view last)
{
    const int fd = ::memfd_create("velmora-number-text", MFD_CLOEXEC);
    if (fd < 0 || ::ftruncate(fd, kPiece) != 0)
        return -1;
    void* map = ::mmap(nullptr, kPiece, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (map == MAP_FAILED)
        return -1;
    char* bytes = static_cast<char*>(map);
    std::fill(bytes, bytes + kPiece, '0');
    std::copy(first.begin(), first.end(), bytes);
    std::copy(last.begin(), last.end(), bytes + kPiece - last.size());
    ::munmap(map, kPiece);
    return fd;
}

// The text "0," followed by 2^32 - 3 zeros and "1".
class HugeFraction : public ::testing::Test {
protected:
    void SetUp() override
    {
        const int head = ZeroPiece("0,", "");
        const int middle = ZeroPiece("", "");
        const int tail = ZeroPiece("", "1");
        ASSERT_GE(head, 0);
        ASSERT_GE(middle, 0);
        ASSERT_GE(tail, 0);
        void* range = ::mmap(nullptr, kPiece * kPieces, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1,
                             0);
        ASSERT_NE(range, MAP_FAILED);
        m_range = static_cast<char*>(range);
        for (size_t i = 0; i < kPieces; ++i) {
            const int fd = i == 0 ? head : i + 1 == kPieces ? tail : middle;
            ASSERT_NE(::mmap(m_range + i * kPiece, kPiece, PROT_READ, MAP_SHARED | MAP_FIXED, fd, 0), MAP_FAILED);
        }
        for (int fd : {head, middle, tail})
            ::close(fd);
    }
    void TearDown() override
    {
        if (m_range)
            ::munmap(m_range, kPiece * kPieces);
    }

    std::string_view Text() const { return {m_range, kPiece * kPieces}; }

    char* m_range = nullptr;
};

// Reading 4 GiB of digits takes seconds; with AddressSanitizer's checks on
// every byte it would take minutes, so its build leaves this to the others.
TEST_F(HugeFraction, ReadsAsZeroWithoutItsDigitCountWrapping)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "too slow under AddressSanitizer";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "too slow under AddressSanitizer";
#endif
#endif
    const auto value = TryParseExtended(Text());
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 0.0L);
}

}  // namespace
}  // namespace velmora
