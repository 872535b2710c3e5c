// The engine's escaping already writes a blank as %20 and a "+" as %2B, so the mail composer never turns
// a blank into a plus sign and no replacement step is needed.
#include "game/support/net/MailService.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace sixages::game {

MailService::MailService(std::function<bool(std::string_view)> opener)
    : _opener(opener ? std::move(opener) : std::function<bool(std::string_view)>(&Application::OpenURL)) {}

std::string MailService::MailUrl(const Mail& mail) {
    return "mailto:" + Http::EscapeURL(mail.Email) + "?subject=" + Http::EscapeURL(mail.Subject) +
           "&body=" + Http::EscapeURL(mail.Body);
}

void MailService::Open(const Mail& mail) {
    if (!_opener(MailUrl(mail)))
        Log::Error("[MailService] the mail program could not be opened");
}

}  // namespace sixages::game
