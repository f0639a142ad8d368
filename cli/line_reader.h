#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

// Lines of a file descriptor, read through a fixed buffer so that memory stays bounded by the
// longest line kept.
namespace korimbo {

class LineReader
{
  public:
    enum class Status {
        Line,     // a line was read
        TooLong,  // a line longer than the maximum was skipped whole
        NoMemory, // a line that the program could not get the memory to hold was skipped whole
        End,      // no more lines
        Error,    // reading failed; error() holds errno
    };

    // Reads `fd` (not owned) `bufferSize` bytes at a time; lines longer than `maxLength` bytes
    // (line end not counted) are skipped instead of kept.
    explicit LineReader(int fd, std::size_t bufferSize = 64 * 1024, std::size_t maxLength = 0x7fffffff);
    ~LineReader();
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    // Called before each read of the descriptor, which may wait for input.
    void SetBeforeRead(std::function<void()> hook) { beforeRead_ = std::move(hook); }

    // The next line, without its line end, viewed in the reader's own memory until the next call:
    // a line ends at LF, and a CR just before the LF belongs to the line end. The last line may
    // lack its LF; an input that ends with LF has no empty line after it. A line skipped whole
    // leaves `line` empty and its memory given back.
    //
    // A line longer than the read buffer grows in one block: to the rest of the input at once when
    // the descriptor is a regular file (whose size is known), otherwise by doubling, in place where
    // the system can (on Linux a large block grows by remapping its pages, without a copy).
    Status Next(std::string_view &line);

    int error() const noexcept { return error_; }

  private:
    bool Fill();
    // Appends to the line, growing its block; throws std::bad_alloc when it cannot.
    void Append(const char *bytes, std::size_t count);
    // Makes the line's block hold `capacity` bytes; throws std::bad_alloc when it cannot.
    void Reserve(std::size_t capacity);
    void ReleaseLine();

    int fd_;
    std::size_t maxLength_;
    std::vector<char> buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    bool atEnd_ = false;
    int error_ = 0;
    std::function<void()> beforeRead_;

    // The line being read: a block from malloc, so that it can grow with realloc.
    char *line_ = nullptr;
    std::size_t lineSize_ = 0;
    std::size_t lineCapacity_ = 0;
};

} // namespace korimbo
