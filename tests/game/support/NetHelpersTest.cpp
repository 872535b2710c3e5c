// The typed requester and the probe against the loopback server; the geolocation cache against a
// requester and clock of the test's own; the mail URL decoded back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "LoopbackServer.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "game/persistence/DateTimeService.h"
#include "game/persistence/InMemoryPlayerPrefsManager.h"
#include "game/support/net/GeoLocationService.h"
#include "game/support/net/MailService.h"
#include "game/support/net/NetworkConnectionChecker.h"
#include "game/support/net/WebRequester.h"

namespace sixages::game {

// Both coordinates default to 0, and the tests below rely on that to tell an untouched Point from
// a decoded one. The type stays outside the unnamed namespace, and its qualified name is part of
// the error text expected for /text.
struct Point {
    int x = 0;
    int y = 0;
};
// The JSON library finds this by argument-dependent lookup, so it has to live in the namespace of
// Point. at() throws when a key is absent, so both x and y are required.
void from_json(const nlohmann::json& j, Point& p) {
    j.at("x").get_to(p.x);
    j.at("y").get_to(p.y);
}

namespace {

class NetHelpers : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the wait ends while the server still
    // exists.
    void TearDown() override { Http::WaitForAll(); }

    template <class T>
    WebResponse<T> Typed(const std::string& path) {
        // Stays empty until the callback has run, which tells "no answer yet" from an answer
        // holding default values.
        std::optional<WebResponse<T>> got;
        // The requester is a temporary that is gone at the end of this statement, so the pending
        // request must not depend on it. The callback writes to a local by reference and therefore
        // has to run inside the drain below.
        WebRequester<T>().Get(server.Url(path), [&got](WebResponse<T> r) { got = std::move(r); });
        EXPECT_TRUE(DrainUntil([&got] { return got.has_value(); }));
        // If the drain gave up, the failure is already recorded and the caller gets a default
        // response instead of reading an empty optional.
        return got.value_or(WebResponse<T>{});
    }

    LoopbackServer server;
};

TEST_F(NetHelpers, TheTypedRequesterDecodesJsonAndReportsWhatItCannot) {
    // The answers are set up before the first request. Each path covers one outcome: decodable,
    // not JSON, no body, and an error status with a decodable body.
    server.Answer("/point", 200, R"({"x": 3, "y": -4})");
    server.Answer("/text", 200, "<html>no</html>");
    server.Answer("/empty", 200, "");
    server.Answer("/missing", 404, R"({"x": 1, "y": 1})");

    const auto good = Typed<Point>("/point");
    EXPECT_TRUE(good.IsSuccess()) << good.Error;
    EXPECT_EQ(good.ResponseCode, 200);
    EXPECT_EQ(good.Value.x, 3);
    EXPECT_EQ(good.Value.y, -4);

    const auto text = Typed<Point>("/text");
    // Status 200 is not enough for success: a body that cannot be decoded sets Error, which names
    // the target type.
    EXPECT_FALSE(text.IsSuccess());
    EXPECT_NE(text.Error.find("not JSON of sixages::game::Point"), std::string::npos) << text.Error;

    // An empty body is not treated as bad JSON. The response succeeds and Value keeps the defaults
    // of Point.
    const auto empty = Typed<Point>("/empty");
    EXPECT_TRUE(empty.IsSuccess()) << empty.Error;
    EXPECT_EQ(empty.Value.x, 0);

    // The 404 body is a valid Point with x = 1, so finding x = 0 shows that the body of a failed
    // answer is not decoded into Value.
    const auto missing = Typed<Point>("/missing");
    EXPECT_FALSE(missing.IsSuccess());
    EXPECT_EQ(missing.ResponseCode, 404);
    EXPECT_EQ(missing.Value.x, 0);

    // The parameter type of the lambda selects the overload that hands over the body as text. The
    // same page that failed to decode as a Point arrives here unchanged.
    std::optional<WebResponse<std::string>> raw;
    WebRequester<Point>().Get(server.Url("/text"),
                              [&raw](WebResponse<std::string> r) { raw = std::move(r); });
    // An ASSERT, because raw is dereferenced on the next line.
    ASSERT_TRUE(DrainUntil([&raw] { return raw.has_value(); }));
    EXPECT_EQ(raw->Value, "<html>no</html>");
}

TEST_F(NetHelpers, TheProbeSucceedsOnlyOnA200) {
    server.Answer("/ip", 200, "127.0.0.1");
    server.Answer("/nocontent", 204, "");
    server.Answer("/down", 503, "");
    // Only the exact status 200 counts: 204 has no error, yet it is expected to fail. The empty
    // URL must also end in the failure callback, and the last address belongs to a block reserved
    // for documentation, where no host should answer.
    const struct {
        std::string url;
        const char* expected;
    } cases[] = {
        {server.Url("/ip"), "success"},  {server.Url("/nocontent"), "fail"},
        {server.Url("/down"), "fail"},   {"", "fail"},
        {"http://192.0.2.1/ip", "fail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        // Empty means that neither callback has run. Both write a non-empty word, so the drain
        // below ends on whichever comes first.
        std::string outcome;
        NetworkConnectionChecker::Check(
            c.url, [&outcome] { outcome = "success"; }, [&outcome] { outcome = "fail"; });
        ASSERT_TRUE(DrainUntil([&outcome] { return !outcome.empty(); }));
        EXPECT_EQ(outcome, c.expected);
    }
}

// A clock the test sets.
struct FixedClock final : IDateTimeService {
    // Reads now as seconds since the epoch of the system clock, the unit in which the tests write
    // their timestamps.
    DateTimeOffset UtcNow() const override {
        return {std::chrono::system_clock::time_point(std::chrono::seconds(now))};
    }
    // Local time equals UTC here, so the results do not depend on the time zone of the machine.
    DateTimeOffset Now() const override { return UtcNow(); }
    // Large enough that the oldest timestamp used stays positive: 1000000 - 86401 = 913599.
    std::int64_t now = 1'000'000;
};

// Answers at once with the location it holds, counting the requests.
struct CannedRequester final : IWebRequester<LocationVo> {
    // The callback runs before Get returns, which lets Retrieve read its result without draining
    // anything. The answer is passed as a copy, so it can be given again on the next request.
    void Get(const std::string& url, std::function<void(WebResponse<LocationVo>)> callback) override {
        urls.push_back(url);
        callback(answer);
    }
    // Present only to complete the interface; its callback is never called.
    void Get(const std::string&, std::function<void(WebResponse<std::string>)>) override {}
    WebResponse<LocationVo> answer;
    std::vector<std::string> urls;
};

class GeoLocation : public ::testing::Test {
protected:
    // The default answer is a success whose city is "Fresh", while Store writes "Stored", so the
    // city alone tells where a location came from.
    GeoLocation() {
        requester->answer.ResponseCode = 200;
        requester->answer.Value.City = "Fresh";
    }
    // Writes the JSON text straight into the preferences under the service's own key, as if an
    // earlier run had saved it. A second call replaces the first entry.
    void Store(std::int64_t timestamp) {
        LocationVo stored;
        stored.City = "Stored";
        stored.TimestampSec = timestamp;
        prefs->SetValue(GeoLocationService::GEO_LOCATION_KEY, nlohmann::json(stored).dump());
    }
    // Builds a new service on each call, so only the shared preferences carry a location from one
    // call to the next. The vector also counts the callbacks: empty means it never ran, one
    // element means it ran once.
    std::vector<std::string> Retrieve(std::string url = "https://geo.test/json.gp") {
        GeoLocationService service(24, prefs, requester, clock, std::move(url));
        std::vector<std::string> cities;
        service.RetrieveLocation([&cities](LocationVo location) { cities.push_back(location.City); });
        return cities;
    }

    std::shared_ptr<InMemoryPlayerPrefsManager> prefs = std::make_shared<InMemoryPlayerPrefsManager>();
    std::shared_ptr<CannedRequester> requester = std::make_shared<CannedRequester>();
    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
};

TEST_F(GeoLocation, AStoredAnswerIsUsedUpToExactlyTheIntervalAndFetchedAgainAfter) {
    // The interval of 24 hours is 24 * 3600 = 86400 s. An age of exactly 86400 still uses the
    // stored entry and 86401 asks again. Age -5 is a timestamp 5 s in the future, which also
    // counts as valid.
    const struct {
        std::int64_t age;
        const char* city;
        std::size_t requests;
    } cases[] = {{0, "Stored", 0}, {86400, "Stored", 0}, {86401, "Fresh", 1}, {-5, "Stored", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        // Cleared for each case, so the count below does not include the requests of earlier
        // cases.
        requester->urls.clear();
        // Also replaces whatever the previous case left in the preferences, such as a freshly
        // fetched location.
        Store(clock->now - c.age);
        EXPECT_EQ(Retrieve(), std::vector<std::string>{c.city});
        EXPECT_EQ(requester->urls.size(), c.requests);
    }
}

TEST_F(GeoLocation, AFreshAnswerIsStampedAndStored) {
    // Nothing is stored yet, so this call has to go to the requester.
    EXPECT_EQ(Retrieve(), std::vector<std::string>{"Fresh"});
    // The key and the JSON names are written out as literals, so renaming one fails here: entries
    // already saved would no longer be found or read.
    const auto stored = nlohmann::json::parse(prefs->GetValue<std::string>("GeoLoc"));
    EXPECT_EQ(stored.at("ts"), clock->now);
    EXPECT_EQ(stored.at("geoplugin_city"), "Fresh");
    // One hour is well inside the 24, so the next call is served from the preferences. The city is
    // "Fresh" either way; the request count of 1 is what proves it.
    clock->now += 3600;
    EXPECT_EQ(Retrieve(), std::vector<std::string>{"Fresh"});
    EXPECT_EQ(requester->urls.size(), 1u);
}

TEST_F(GeoLocation, FailuresOnlyLog) {
    const LogCapture log;
    // A response with an error never reaches the callback and leaves one log line.
    requester->answer.Error = "HTTP 500 from https://geo.test/json.gp";
    EXPECT_TRUE(Retrieve().empty());
    // With no address the service logs and sends no request. The empty result also shows that the
    // failed answer before it was not stored as a location.
    EXPECT_TRUE(Retrieve("").empty());
    // A stored text that cannot be parsed is logged as an error and then treated as absent, so the
    // location is fetched. The requester's error is cleared below to let that fetch succeed.
    prefs->SetValue(GeoLocationService::GEO_LOCATION_KEY, std::string("{not json"));
    requester->answer.Error.clear();
    EXPECT_EQ(Retrieve(), std::vector<std::string>{"Fresh"});
    const auto lines = log.Lines();
    // One line for each of the three calls, in call order; the ASSERT guards the indexing that
    // follows.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text,
              "[GeoLocationService] Retrieve location: HTTP 500 from https://geo.test/json.gp");
    EXPECT_EQ(lines[1].text, "[GeoLocationService] Retrieve location: no service address is set");
    EXPECT_EQ(lines[2].level, LogLevel::Error);
    EXPECT_EQ(requester->urls.size(), 2u);  // the empty address asked nothing
}

// The service's own log line on the real requester: neither the password nor the query value of the
// address may reach it, whether the server answers 500 or nothing listens.
TEST(GeoLocationLog, NamesTheAddressWithoutPasswordOrQueryValue) {
    LoopbackServer server;
    server.Answer("/json.gp", 500, "");
    const int closedPort = LoopbackServer::ClosedPort();
    const auto address = [](int port) {
        return "http://user:s3cretpass@127.0.0.1:" + std::to_string(port) + "/json.gp?key=APIKEY123";
    };
    const LogCapture log;
    for (const int port : {server.Port(), closedPort}) {
        GeoLocationService service(24, std::make_shared<InMemoryPlayerPrefsManager>(),
                                   std::make_shared<WebRequester<LocationVo>>(),
                                   std::make_shared<FixedClock>(), address(port));
        const std::size_t before = log.Lines().size();
        service.RetrieveLocation(
            [](LocationVo) { ADD_FAILURE() << "a failed request reached the callback"; });
        ASSERT_TRUE(DrainUntil([&] { return log.Lines().size() > before; }));
        Http::WaitForAll();
    }
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "[GeoLocationService] Retrieve location: HTTP 500 from http://127.0.0.1:" +
                                 std::to_string(server.Port()) + "/json.gp?key=***");
    EXPECT_NE(lines[1].text.find("127.0.0.1:" + std::to_string(closedPort) + "/json.gp?key=***"),
              std::string::npos)
        << lines[1].text;
    for (const auto& line : lines) {
        EXPECT_EQ(line.level, LogLevel::Error);
        for (const char* secret : {"s3cretpass", "APIKEY123", "user:"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
    }
}

TEST(LocationVoTest, JsonRoundTripEqualityHashAndText) {
    LocationVo a;
    a.Ip = "203.0.113.7";
    a.Status = 200;
    a.City = "Lyon";
    a.InEu = 1;
    a.TimestampSec = 1'700'000'000;
    const LocationVo back = nlohmann::json(a).get<LocationVo>();
    EXPECT_EQ(back, a);
    EXPECT_EQ(back.GetHashCode(), a.GetHashCode());
    LocationVo b = a;
    b.Timezone = "Europe/Paris";
    EXPECT_FALSE(b == a);
    // A single differing field is enough to change both equality and the hash.
    EXPECT_NE(b.GetHashCode(), a.GetHashCode());
    EXPECT_EQ(LocationVo{}.GetHashCode(), 0);
    // The first 46 characters fix the order and format of the leading fields without spelling out
    // the whole text.
    EXPECT_EQ(a.ToString().substr(0, 46), "Ip: 203.0.113.7, Status: 200, City: Lyon, Regi");
    EXPECT_NE(a.ToString().find(", TimestampSec: 1700000000"), std::string::npos);
    // The service writes some numbers as text.
    const auto parsed = nlohmann::json::parse(R"({"geoplugin_status": "206", "geoplugin_inEU": 0,
                                                   "geoplugin_latitude": 45.75})")
                            .get<LocationVo>();
    // Conversion goes both ways: the text "206" becomes an int, and the number 45.75 becomes text.
    // Keys absent from the object are accepted.
    EXPECT_EQ(parsed.Status, 206);
    EXPECT_EQ(parsed.Latitude, "45.75");
    // The whole text has to be a number; the leading 2 of "2x" is not taken on its own.
    EXPECT_THROW(nlohmann::json::parse(R"({"geoplugin_status": "2x"})").get<LocationVo>(),
                 nlohmann::json::exception);
    // 9999999999 is above the largest 32-bit int, 2147483647, and must throw instead of being cut
    // down to some other status.
    EXPECT_THROW(nlohmann::json::parse(R"({"geoplugin_status": 9999999999})").get<LocationVo>(),
                 nlohmann::json::exception);
}

TEST(MailServiceTest, TheMailUrlDecodesBackToExactlyTheTextAndHoldsNoRawReservedByte) {
    // The subject holds the characters that could end its field or begin another: a line break, &,
    // ?, = and #. It also has % and +, which are easily changed by decoding, and the body adds
    // UTF-8 and a newline.
    const Mail mail{"ada+games@example.org", "Hi\r\nBcc: eve@example.org & more + 100% ?=#", "Grüße,\nAda"};
    std::vector<std::string> opened;
    MailService service([&opened](std::string_view url) {
        // The view is copied into a string because it is read after the call has returned.
        opened.emplace_back(url);
        return true;
    });
    service.Open(mail);
    ASSERT_EQ(opened.size(), 1u);
    const std::string& url = opened[0];
    EXPECT_EQ(url, MailService::MailUrl(mail));
    const std::string prefix = "mailto:";
    // The first match is the real separator, since an encoded recipient holds no raw question
    // mark. The same goes for the ampersand before the body.
    const auto subjectAt = url.find("?subject=");
    const auto bodyAt = url.find("&body=");
    ASSERT_NE(subjectAt, std::string::npos);
    ASSERT_NE(bodyAt, std::string::npos);
    // The offsets 9 and 6 are the lengths of "?subject=" and "&body=".
    const std::string parts[] = {url.substr(prefix.size(), subjectAt - prefix.size()),
                                 url.substr(subjectAt + 9, bodyAt - subjectAt - 9), url.substr(bodyAt + 6)};
    EXPECT_EQ(Http::UnescapeURL(parts[0]), mail.Email);
    EXPECT_EQ(Http::UnescapeURL(parts[1]), mail.Subject);
    EXPECT_EQ(Http::UnescapeURL(parts[2]), mail.Body);
    for (const std::string& part : parts) {
        for (const char c : part) {
            // isalnum is undefined for negative values, which a plain char can hold for bytes
            // above 127.
            const auto byte = static_cast<unsigned char>(c);
            EXPECT_TRUE(std::isalnum(byte) || c == '%' || c == '-' || c == '.' || c == '_' || c == '~')
                << "raw byte " << static_cast<int>(byte) << " in " << part;
        }
    }
    // A space has to be written as %20. In a mailto URL a plus is a literal plus, not a space, so
    // the pluses of the text must be encoded too.
    EXPECT_NE(parts[1].find("%20"), std::string::npos);
    EXPECT_EQ(parts[1].find('+'), std::string::npos);
}

}  // namespace
}  // namespace sixages::game
