#include "ui/open/open_target.h"

#include <optional>
#include <string>

#include "korimbo_config.h"
#include "text/text_conversion.h"
#include "ui/open/spawn_detached.h"

namespace korimbo {

bool OpenWithDesktop(std::string_view targetGbk)
{
    // The opener takes the target as one argument in the locale's encoding, UTF-8 on these
    // desktops. The target begins with a scheme, never with "-".
    const std::optional<std::string> target = Utf8FromGbk(targetGbk);
    return target && Launch({KORIMBO_DESKTOP_OPENER, *target});
}

} // namespace korimbo
