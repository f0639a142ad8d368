#include "cli/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

#include "cli/platform.h"

namespace korimbo {
namespace {

// Line blocks from this size on are given back when a much shorter line follows.
constexpr std::size_t kLargeLine = 4 << 20;

} // namespace

LineReader::LineReader(int fd, std::size_t bufferSize, std::size_t maxLength)
    : fd_(fd), maxLength_(maxLength), buffer_(bufferSize > 0 ? bufferSize : 1)
{
}

LineReader::~LineReader()
{
    std::free(line_);
}

bool LineReader::Fill()
{
    if (atEnd_ || error_ != 0)
        return false;
    if (beforeRead_)
        beforeRead_();
    for (;;) {
        const long long got = ReadSome(fd_, buffer_.data(), buffer_.size());
        if (got > 0) {
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
            return true;
        }
        if (got == 0) {
            atEnd_ = true;
            return false;
        }
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

void LineReader::ReleaseLine()
{
    std::free(line_);
    line_ = nullptr;
    lineSize_ = 0;
    lineCapacity_ = 0;
}

void LineReader::Reserve(std::size_t capacity)
{
    // realloc keeps the bytes, and grows a large block in place where the system can.
    void *grown = std::realloc(line_, capacity);
    if (grown == nullptr)
        throw std::bad_alloc();
    line_ = static_cast<char *>(grown);
    lineCapacity_ = capacity;
}

void LineReader::Append(const char *bytes, std::size_t count)
{
    if (count == 0)
        return; // the line may have no block yet
    const std::size_t needed = lineSize_ + count;
    if (needed > lineCapacity_) {
        const std::size_t doubled = std::max(needed, std::max<std::size_t>(2 * lineCapacity_, 256));
        std::size_t target = doubled;
        // Once a line outgrows the read buffer, a regular file tells how much more there is to
        // read: the line then needs no more than that, had in one step.
        if (lineSize_ > 0 && needed > buffer_.size()) {
            if (const auto left = BytesLeftToRead(fd_)) {
                const unsigned long long rest = lineSize_ + (end_ - begin_) + *left;
                target = static_cast<std::size_t>(std::min<unsigned long long>(rest, maxLength_ + 2));
                target = std::max(target, needed);
            }
        }
        try {
            Reserve(target);
        } catch (const std::bad_alloc &) {
            if (target == doubled)
                throw;
            Reserve(doubled); // the rest of the file at once is more than can be had
        }
    }
    std::memcpy(line_ + lineSize_, bytes, count);
    lineSize_ = needed;
}

LineReader::Status LineReader::Next(std::string_view &line)
{
    line = {};
    // A block much larger than the last line is given back before the next one.
    if (lineCapacity_ >= kLargeLine && lineCapacity_ / 4 > lineSize_)
        ReleaseLine();
    lineSize_ = 0;
    bool started = false;  // some byte of this line was seen
    bool tooLong = false;  // the line outgrew the maximum; its bytes are being skipped
    bool noMemory = false; // the line outgrew the memory the program could get; skipped too
    for (;;) {
        if (begin_ == end_ && !Fill()) {
            if (error_ != 0)
                return Status::Error;
            if (!started)
                return Status::End;
            if (noMemory)
                return Status::NoMemory;
            if (tooLong || lineSize_ > maxLength_) {
                ReleaseLine();
                return Status::TooLong;
            }
            line = std::string_view(line_, lineSize_);
            return Status::Line;
        }
        started = true;
        const char *chunk = buffer_.data() + begin_;
        const std::size_t available = end_ - begin_;
        const void *found = std::memchr(chunk, '\n', available);
        const std::size_t taken =
            found ? static_cast<std::size_t>(static_cast<const char *>(found) - chunk) : available;
        // One byte above the maximum may still be the CR of the line end.
        if (!tooLong && !noMemory && lineSize_ + taken > maxLength_ + 1) {
            tooLong = true;
            ReleaseLine();
        }
        if (!tooLong && !noMemory) {
            try {
                Append(chunk, taken);
            } catch (const std::bad_alloc &) {
                noMemory = true;
                ReleaseLine();
            }
        }
        begin_ += taken;
        if (found) {
            ++begin_;
            if (noMemory)
                return Status::NoMemory;
            if (tooLong)
                return Status::TooLong;
            if (lineSize_ > 0 && line_[lineSize_ - 1] == '\r')
                --lineSize_;
            if (lineSize_ > maxLength_) {
                ReleaseLine();
                return Status::TooLong;
            }
            line = std::string_view(line_, lineSize_);
            return Status::Line;
        }
    }
}

} // namespace korimbo
