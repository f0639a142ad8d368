#pragma once

#include <string>

// Links as desktops and web pages hand them over. Browsers lower-case a link's scheme before they
// hand it to the program registered for it, the Windows shell appends "/" to a link that has no
// path, some browsers escape "+", "/", "=" and spaces, and links copied from pages carry the same
// stray "/". The window program repairs the address it is started with, and korimbo-convert does
// so on request; text typed or pasted is converted as it stands.
namespace korimbo {

// The text as the conversion should read it. A text that starts with "thunder://", "flashget://"
// or "qqdl://" in any letter case gets that prefix as the conversion recognises it ("thunder://",
// "Flashget://", "qqdl://"); in its Base64 text (after the prefix; for FlashGet, up to the first
// "&") the escapes %2B, %2F, %3D and %20, in either case, become "+", "/", "=" and " "; and one
// final "/" of the Base64 text is dropped when it would be the lone character of the last group
// of four (counted without spaces, CR and LF), where it carries no byte. A FlashGet link also
// loses a single final "/" behind its suffix ("&1926/"; "&1926//" stays). Nothing else changes,
// and every other text comes back as it is. A repaired text needs no second repair. The text is
// changed in place: moved in, it needs no new memory.
std::string HandedOverForm(std::string text);

} // namespace korimbo
