#include "ui/logic/gbk_utf8_size.h"

#include <string>

#include <gtest/gtest.h>

#include "text/text_conversion.h"

namespace korimbo {
namespace {

// The count agrees with the conversion that makes the desktop's argument, for every character GBK
// can hold and every pair of bytes it cannot: the same size, and no size where it fails.
TEST(GbkUtf8Size, AgreesWithTheConversionForEveryCharacter)
{
    int characters = 0;
    for (int lead = 0x01; lead <= 0xFF; ++lead) {
        for (int second = lead < 0x81 ? 0x100 : 0x00; second <= 0x100; ++second) {
            std::string bytes(1, static_cast<char>(lead));
            if (second < 0x100)
                bytes += static_cast<char>(second);
            const std::optional<std::string> utf8 = Utf8FromGbk(bytes);
            const std::optional<std::size_t> size = GbkUtf8Size(bytes);
            ASSERT_EQ(size.has_value(), utf8.has_value()) << std::hex << lead << " " << second;
            if (utf8) {
                ASSERT_EQ(*size, utf8->size()) << std::hex << lead << " " << second;
                ++characters;
            }
        }
    }
    // ASCII without the zero byte, the euro sign, and the two-byte characters.
    EXPECT_EQ(characters, 127 + 1 + 21791);
}

TEST(GbkUtf8Size, CountsWholeTexts)
{
    EXPECT_EQ(GbkUtf8Size(""), 0u);
    EXPECT_EQ(GbkUtf8Size("http://a/\x80\xD6\xD0\xA6\xC1"), 9u + 3 + 3 + 2); // €中α
    EXPECT_EQ(GbkUtf8Size("\xD6\xD0\xD6"), std::nullopt);                    // a lead byte at the end
}

} // namespace
} // namespace korimbo
