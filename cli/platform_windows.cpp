// The operating system's part of korimbo-convert on Windows.
#include "cli/platform.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <shellapi.h>

#include <climits>
#include <cstdio>

#include "text/text_conversion_windows.h"

namespace korimbo {

std::vector<std::string> ProgramArguments(int, char **)
{
    // The narrow argv holds the arguments in the ANSI code page, which loses every character
    // that code page lacks; the wide command line has them all.
    std::vector<std::string> args;
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        return args;
    for (int i = 1; i < count; ++i)
        args.push_back(Utf8FromWide(wide[i])); // a lone surrogate stays, as bytes no UTF-8 holds
    LocalFree(wide);
    return args;
}

void PrepareStandardStreams()
{
    // Bytes pass as they are: no CR added before LF on output, none taken away on input, and no
    // end at a Ctrl+Z byte.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    if (!_isatty(_fileno(stdout)))
        std::setvbuf(stdout, nullptr, _IOFBF, 64 * 1024);
}

int StandardInputFd()
{
    return _fileno(stdin);
}

long long ReadSome(int fd, char *buffer, std::size_t size)
{
    return _read(fd, buffer, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
}

std::optional<unsigned long long> BytesLeftToRead(int fd)
{
    struct _stati64 status;
    if (_fstati64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG)
        return std::nullopt;
    const long long position = _telli64(fd);
    if (position < 0 || position > status.st_size)
        return std::nullopt;
    return static_cast<unsigned long long>(status.st_size - position);
}

} // namespace korimbo
