/*
 * Opens a GBK target only in the form OpenableForm allows, through the opener that
 * SetDesktopOpener installed, or OpenWithDesktop when there is none.
 */
#include "ui/open/open_target.h"

#include <optional>
#include <string>

#include "ui/logic/open_rule.h"

namespace korimbo {
namespace {

DesktopOpener desktopOpener = nullptr;

} // namespace

bool OpenTarget(std::string_view targetGbk)
{
    const std::optional<std::string> target = OpenableForm(targetGbk);
    if (!target)
        return false;
    return (desktopOpener ? desktopOpener : &OpenWithDesktop)(*target);
}

// Handing back the previous opener lets a caller restore it; passing nullptr brings back
// OpenWithDesktop.
DesktopOpener SetDesktopOpener(DesktopOpener opener)
{
    const DesktopOpener previous = desktopOpener;
    desktopOpener = opener;
    return previous;
}

} // namespace korimbo
