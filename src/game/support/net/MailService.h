#pragma once
/// MailService: opens the player's mail program on a message to write, through a "mailto:" address.

#include <functional>
#include <string>
#include <string_view>

namespace sixages::game {

/// A message to write.
struct Mail {
    std::string Email;
    std::string Subject;
    std::string Body;
};

/// Opens the mail composer.
class IMailService {
public:
    virtual ~IMailService() = default;
    /// Opens the composer on `mail`.
    virtual void Open(const Mail& mail) = 0;
};

/// Every byte of the address, subject and body other than ASCII letters, digits and "-._~" is
/// percent-encoded (a blank as %20), so no text can add a header or a recipient.
class MailService final : public IMailService {
public:
    /// Opens URLs with `opener` (the platform's, Application::OpenURL, by default).
    explicit MailService(std::function<bool(std::string_view)> opener = nullptr);

    /// "mailto:<address>?subject=<subject>&body=<body>", each part escaped.
    static std::string MailUrl(const Mail& mail);
    /// Hands MailUrl(mail) to the opener; a failure to start it is logged as an error.
    void Open(const Mail& mail) override;

private:
    std::function<bool(std::string_view)> _opener;
};

}  // namespace sixages::game
