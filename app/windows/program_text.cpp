/*
 * Shows help or version text where the program's output goes. With no usable standard output it
 * shows a message box, on a console it writes wide text, and to a file or pipe it writes the UTF-8
 * bytes. It reports whether all the text was written.
 */
#include "app/windows/program_text.h"

#include <string>

#include <windows.h>

#include "text/text_conversion_windows.h"

namespace korimbo {

bool ShowProgramText(std::string_view text)
{
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if (out == nullptr || out == INVALID_HANDLE_VALUE || GetFileType(out) == FILE_TYPE_UNKNOWN) {
        MessageBoxW(nullptr, WideFromUtf8(text).c_str(), L"Korimbo", MB_OK | MB_ICONINFORMATION);
        return true;
    }
    DWORD mode = 0;
    if (GetConsoleMode(out, &mode)) {
        const std::wstring wide = WideFromUtf8(text);
        DWORD written = 0;
        return WriteConsoleW(out, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
               written == wide.size();
    }
    // A redirected output gets the bytes unchanged, and a short write counts as failure.
    DWORD written = 0;
    return WriteFile(out, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
}

} // namespace korimbo
