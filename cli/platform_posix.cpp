// The operating system's part of korimbo-convert on POSIX systems.
#include "cli/platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>

namespace korimbo {

std::vector<std::string> ProgramArguments(int argc, char **argv)
{
    // With argc 0 the range is argv..argv and stays empty instead of starting past the end.
    return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void PrepareStandardStreams()
{
    // The empty name takes the locale from the environment.
    std::setlocale(LC_ALL, "");
    // Output to a terminal keeps its usual buffering so that lines show as they are written.
    if (!isatty(STDOUT_FILENO))
        std::setvbuf(stdout, nullptr, _IOFBF, 64 * 1024);
}

int StandardInputFd()
{
    return STDIN_FILENO;
}

long long ReadSome(int fd, char *buffer, std::size_t size)
{
    return read(fd, buffer, size);
}

std::optional<unsigned long long> BytesLeftToRead(int fd)
{
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const off_t position = lseek(fd, 0, SEEK_CUR);
    // A read position past the end would make the difference negative; it is reported as unknown
    // instead.
    if (position < 0 || position > status.st_size)
        return std::nullopt;
    return static_cast<unsigned long long>(status.st_size - position);
}

} // namespace korimbo
