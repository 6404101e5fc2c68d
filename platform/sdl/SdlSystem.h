#pragma once
// The machine's services through SDL: browser, language, per-user folder and clock.
#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace tr {

class SdlSystem final : public ISystem {
public:
    /// Headless, OpenUrl only logs the address instead of launching a browser.
    explicit SdlSystem(bool headless);

    /// Opens http:// and https:// addresses in the browser; other schemes are refused with an
    /// error line. Headless, logs "open url: <address>" and returns true without launching.
    bool OpenUrl(const std::string& url) override;
    /// SDL's first preferred locale as "language" or "language-country" in lower case; when SDL
    /// knows none, the LANGUAGE / LC_ALL / LC_MESSAGES / LANG variables; "" when undetermined.
    std::string SystemLanguage() override;
    /// SDL's per-user folder for this game, created if missing, without the trailing slash;
    /// "" with an error line when SDL cannot provide one.
    std::string DataFolder() override;
    /// Seconds since this object was made, from the performance counter.
    double Seconds() override;

private:
    bool m_headless;
    std::string m_dataFolder;
    std::uint64_t m_start;
};

}  // namespace tr
