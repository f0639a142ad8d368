#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "convert/link_forms.h"
#include "convert/text.h"

// Converting a download address between its plain form and the link forms of Thunder
// ("thunder://"), FlashGet ("Flashget://") and QQ Whirlwind ("qqdl://"). Every function here
// depends on its arguments alone. Memory that cannot be had throws AllocationFailure (runtime.h).
//
// An input is read once with ReadAddress, which finds its form and real address; FormOf then gives
// each form, building links into a buffer the caller keeps. ConvertAddress does both for one form.
namespace korimbo {

// What every failed conversion returns: "转换失败" in GBK.
inline const AnsiText ConversionFailedText{"\xD7\xAA\xBB\xBB\xCA\xA7\xB0\xDC"};

// The form an input was recognised as.
enum class InputForm { Empty, Plain, Http, Thunder, FlashGet, Whirlwind, Unrecognised };

// True for every form but Empty and Unrecognised.
constexpr bool Recognised(InputForm form)
{
    return form != InputForm::Empty && form != InputForm::Unrecognised;
}

// True for the link forms, whose real address is decoded from their Base64 text.
constexpr bool IsLink(InputForm form)
{
    return form == InputForm::Thunder || form == InputForm::FlashGet || form == InputForm::Whirlwind;
}

// Empty; Plain when none of "http://", "thunder://", "Flashget://", "qqdl://" occurs anywhere,
// starting on a GBK character boundary; otherwise the first of them that begins the input, in that
// order; Unrecognised when one occurs but none begins it. Case-sensitive. The input ends at its
// first zero byte.
InputForm ClassifyInput(std::string_view input);

// An input read once: its form and its real address.
struct AddressSource
{
    InputForm form = InputForm::Empty;
    // The input up to its first zero byte.
    std::string_view input;
    // The real address: the input itself, or the decoded bytes of a link up to their first zero
    // byte and without the link's markers; empty for an empty or unrecognised input.
    std::string_view real;
};

// Classifies `input`, which ends at its first zero byte if it holds one, and finds its real
// address, decoding a link into `decoded`: the prefix is cut off by length, the Base64 text (for
// FlashGet, up to the first "&" after the prefix) decoded, the bytes ended at their first zero
// byte and the markers stripped by length without checking them; a link too short for its markers
// gives the empty address. The views stay valid while `input` and `decoded` stay as they are.
// When `only` is given, the source serves that form alone: a link given in that very form is not
// decoded, and `real` stays empty.
AddressSource ReadAddress(std::string_view input, std::string &decoded, std::optional<OutputKind> only = std::nullopt);

// Form `kind` of the source: ConversionFailedText for an empty or unrecognised input; the input as
// typed for its own form (a link given is never re-encoded); the real address; or the link built
// into `link` from the real address, which the view then shows.
std::string_view FormOf(const AddressSource &source, OutputKind kind, std::string &link);

// Whether FormOf builds form `kind` of the source into `link`. Such a link holds nothing but the
// characters of its prefix and suffix, the Base64 alphabet and "=".
bool BuildsLink(const AddressSource &source, OutputKind kind);

// The link of form `kind` (not RealAddress) for `address`, built in `out`, which keeps its memory:
// the prefix, the Base64 text of front marker + address + back marker, then the suffix.
void BuildLink(OutputKind kind, std::string_view address, std::string &out);

// The length of the link of form `kind` (not RealAddress) built from an address of `size` bytes.
std::size_t LinkLength(OutputKind kind, std::size_t size);

// The input in the form `kind`, as ReadAddress and FormOf give it, as a text of its own;
// ConversionFailedText for an empty or unrecognised input and for a kind outside the four.
AnsiText ConvertAddress(const AnsiText &input, OutputKind kind);

} // namespace korimbo
