#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

// What korimbo-convert writes for each input: its output buffer and JSON strings. All texts are
// already in the locale's encoding.
namespace korimbo {

// The first control character in the text, which would act on a terminal rather than show: a C0
// control (LF and CR among them) or DEL, and, when `utf8` says the text is UTF-8, a C1 control
// U+0080 to U+009F. Nothing when it holds none.
std::optional<char32_t> FirstControl(std::string_view text, bool utf8);

// A short constant text kept in 16 bytes, so that it is copied in one move.
struct Piece
{
    char bytes[16];
    std::size_t size;
};

// The parts joined, cut at 16 bytes.
constexpr Piece MakePiece(std::initializer_list<std::string_view> parts)
{
    Piece piece{};
    piece.size = 0;
    for (const std::string_view part : parts) {
        for (std::size_t i = 0; i < part.size() && piece.size < 16; ++i)
            piece.bytes[piece.size++] = part[i];
    }
    return piece;
}

constexpr Piece MakePiece(std::string_view text)
{
    return MakePiece({text});
}

// Standard output, written through a buffer of its own in large blocks; a text larger than the
// buffer goes straight to the file. Nothing here allocates after construction.
class OutputWriter
{
  public:
    explicit OutputWriter(std::FILE *out, std::size_t bufferSize = 64 * 1024);

    void Put(std::string_view text)
    {
        if (text.empty()) // its data may be null
            return;
        if (text.size() <= size_ - used_) {
            std::memcpy(buffer_.get() + used_, text.data(), text.size());
            used_ += text.size();
        } else {
            PutLarge(text);
        }
    }

    void Put(const Piece &piece)
    {
        if (size_ - used_ >= sizeof piece.bytes) {
            std::memcpy(buffer_.get() + used_, piece.bytes, sizeof piece.bytes);
            used_ += piece.size;
        } else {
            Put(std::string_view(piece.bytes, piece.size));
        }
    }

    void Put(char byte)
    {
        if (used_ == size_)
            Drain();
        buffer_[used_++] = byte;
    }

    // The text as the body of a JSON string, without its quotes: '"', '\' and the control
    // characters below 0x20 escaped, every other byte as it is. Returns true when nothing needed
    // an escape.
    bool PutJsonBody(std::string_view text);

    // Writes out what the buffer holds and flushes the file; false once a write has failed.
    bool Flush();

    // The errno of the first failed write, or 0. After a failure nothing more is written.
    int error() const noexcept { return error_; }

  private:
    void PutLarge(std::string_view text);
    void Drain();
    void WriteFile(std::string_view bytes);

    std::FILE *out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t size_;
    std::size_t used_ = 0;
    int error_ = 0;
};

} // namespace korimbo
