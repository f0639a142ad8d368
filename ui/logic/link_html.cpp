/*
 * Builds the GBK HTML of the link boxes. LinkHtml puts one escaped address in a quoted href and
 * adds the caption of its kind. FixedLinksHtml joins two escaped, unquoted addresses under fixed
 * labels with a "|". Both build a std::string and move it into the ByteSet they return.
 */
#include "ui/logic/link_html.h"

#include <string>

#include "korimbo_config.h"
#include "ui/logic/html_entities.h"

namespace korimbo {
namespace {

constexpr std::string_view kSiteLabel = "\xB7\xC3\xCE\xCA\xB9\xD9\xCD\xF8"; // 访问官网
constexpr std::string_view kHomeLabel = "\xBF\xD5\xBC\xE4";                 // 空间

} // namespace

ByteSet LinkHtml(const AnsiText &address, OutputKind kind)
{
    std::string html = "<a href=\"";
    html += EscapeHtml(address.bytes());
    html += "\">";
    // The caption goes in as it is, not escaped, so it is read as HTML.
    html += Traits(kind).linkCaption;
    html += "</a>";
    return ByteSet(std::move(html));
}

ByteSet FixedLinksHtml(std::string_view siteAddress, std::string_view homeAddress)
{
    std::string html = "<a href=";
    html += EscapeHtml(siteAddress);
    html += ">";
    html += kSiteLabel;
    html += "</a>|<a href=";
    html += EscapeHtml(homeAddress);
    html += ">";
    html += kHomeLabel;
    html += "</a>";
    return ByteSet(std::move(html));
}

ByteSet MakerLinksHtml()
{
    return FixedLinksHtml(KORIMBO_SITE_ADDRESS, KORIMBO_HOME_ADDRESS);
}

} // namespace korimbo
