#pragma once
/// RedactedUrl: the form of an address that may go into a message or a log line: no user, password,
/// query value or fragment.

#include <string>
#include <string_view>

namespace sixages {

/// `url` as scheme, host, port and path, without its user information and fragment and with every query
/// value masked as "***" ("https://u:p@h:8/a?key=K#f" → "https://h:8/a?key=***"). Text that is not an
/// absolute URL is cut the same way by hand. Every address that reaches a message goes through here.
std::string RedactedUrl(std::string_view url);

}  // namespace sixages
