// Every transfer here goes to the loopback server; the refusals are checked to happen without any
// connection, by the server's hit count and a status code of 0.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "LoopbackServer.h"
#include "engine/net/Http.h"
#include "engine/net/HttpAddress.h"
#include "engine/net/RedactedUrl.h"

namespace sixages {
namespace {

// Gives each test its own server and a blocking Fetch. TearDown runs before the server member is
// destroyed, so transfers still under way end while the server is up.
class HttpTest : public ::testing::Test {
protected:
    void TearDown() override { Http::WaitForAll(); }

    // Turns the callback of Http::Get into a return value by draining the main-thread dispatcher
    // until the callback has filled `got`. If nothing arrives within the limit of DrainUntil, the
    // test is marked as failed and gets status -1, which differs from the 0 of a refused request.
    HttpResponse Fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        Http::Get(std::move(request), [&got](const HttpResponse& r) { got = r; });
        EXPECT_TRUE(DrainUntil([&got] { return got.has_value(); })) << "no answer";
        return got.value_or(HttpResponse{-1, "no answer", {}});
    }

    LoopbackServer server;
};

// An error status yields no body: the server sends "not here" with the 404, but the response must
// hold an empty string. A 204 has no body either and still counts as success.
TEST_F(HttpTest, AnswersCarryStatusBodyAndErrors) {
    server.Answer("/ok", 200, R"({"a":1})");
    server.Answer("/missing", 404, "not here");
    server.Answer("/empty", 204, "");
    const struct {
        const char* path;
        std::int64_t status;
        const char* body;
        bool error;
    } cases[] = {
        {"/ok", 200, R"({"a":1})", false},
        {"/missing", 404, "", true},
        {"/empty", 204, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const HttpResponse response = Fetch(HttpRequest{server.Url(c.path)});
        EXPECT_EQ(response.StatusCode, c.status);
        EXPECT_EQ(response.Body, c.body);
        EXPECT_EQ(response.IsError(), c.error) << response.Error;
    }
    EXPECT_EQ(Fetch(HttpRequest{server.Url("/missing")}).Error, "HTTP 404 from " + server.Url("/missing"));
}

// The answer takes 700 ms and the request allows 200 ms, so the timeout comes first by a wide
// margin.
TEST_F(HttpTest, ASlowServerRunsIntoTheTimeout) {
    server.Answer("/slow", 200, "late", std::chrono::milliseconds(700));
    HttpRequest request{server.Url("/slow")};
    request.Timeout = std::chrono::milliseconds(200);
    const HttpResponse response = Fetch(request);
    EXPECT_TRUE(response.IsError());
    // Leaving out the first letter accepts both "Timed out" and "timed out".
    EXPECT_NE(response.Error.find("imed out"), std::string::npos) << response.Error;
    EXPECT_EQ(response.Body, "");
}

// The limit is inclusive: a body of exactly 1024 * 1024 = 1048576 bytes arrives whole, while one
// of twice that size is an error. The part received before the cut is not handed over.
TEST_F(HttpTest, ABodyOverTheLimitIsCutOffAndReported) {
    server.Answer("/big", 200, std::string(2 * 1024 * 1024, 'x'));
    server.Answer("/fits", 200, std::string(1024 * 1024, 'y'));
    const HttpResponse big = Fetch(HttpRequest{server.Url("/big")});
    EXPECT_TRUE(big.IsError());
    EXPECT_NE(big.Error.find("longer than 1048576 bytes"), std::string::npos) << big.Error;
    EXPECT_TRUE(big.Body.empty());
    const HttpResponse fits = Fetch(HttpRequest{server.Url("/fits")});
    EXPECT_FALSE(fits.IsError()) << fits.Error;
    EXPECT_EQ(fits.Body.size(), 1024u * 1024u);
}

TEST_F(HttpTest, ARedirectToPlainHttpElsewhereIsRefused) {
    // 192.0.2.1 is a documentation address: the refusal comes before any connection to it.
    server.Redirect("/moved", "http://192.0.2.1/steal");
    // The target /ok would answer 200, so an error here can come only from the redirect itself.
    server.Redirect("/loop", server.Url("/ok"));
    server.Answer("/ok", 200, "here");
    const HttpResponse moved = Fetch(HttpRequest{server.Url("/moved")});
    EXPECT_TRUE(moved.IsError());
    EXPECT_NE(moved.Error.find("http"), std::string::npos) << moved.Error;
    EXPECT_EQ(moved.Body, "");
    // Not even back to the loopback host over plain http: redirects lead to https only.
    EXPECT_TRUE(Fetch(HttpRequest{server.Url("/loop")}).IsError());
}

TEST_F(HttpTest, AddressesThatAreNotHttpsAreRefusedWithoutAConnection) {
    const std::string port = std::to_string(server.Port());
    // Mixes other schemes, a missing scheme, an IPv4-mapped IPv6 form of loopback and plain http
    // to another host. The % stands for the port of the test server.
    const char* refused[] = {"ftp://127.0.0.1:%/x",  "http://[::ffff:127.0.0.1]:%/x",
                             "http://192.0.2.1:%/x", "file:///etc/passwd",
                             "127.0.0.1:%/x",        "",
                             "gopher://localhost:%/"};
    // Each address is copied into a string so that its % can be replaced. With the real port
    // filled in, a loopback address that slipped through would reach the server and show up in
    // Hits().
    for (std::string url : refused) {
        if (const auto at = url.find('%'); at != std::string::npos)
            url.replace(at, 1, port);
        SCOPED_TRACE(url);
        const HttpResponse response = Fetch(HttpRequest{url});
        EXPECT_EQ(response.StatusCode, 0);
        EXPECT_NE(response.Error.find("refused"), std::string::npos) << response.Error;
    }
    EXPECT_EQ(server.Hits(), 0);
}

TEST(HttpAddress, HttpsAnywhereAndPlainHttpOnlyOnLoopback) {
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://example.org/json", true},   {"HTTPS://Example.org/", true},
        {"http://127.0.0.1:8080/", true},     {"http://127.1.2.3/", true},
        {"http://localhost/", true},          {"http://LOCALHOST/", true},
        {"http://[::1]:80/", true},           {"http://example.org/", false},
        {"http://127.0.0.1.example/", false}, {"http://user@example.org/", false},
        {"http://128.0.0.1/", false},         {"ws://localhost/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!HttpAddress::Refusal(c.url).has_value(), c.allowed) << c.url;
}

TEST(RedactedUrl, KeepsSchemeHostPortAndPathAndDropsUserQueryValuesAndFragment) {
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        {"http://user:s3cretpass@127.0.0.1:8080/json.gp?key=APIKEY123",
         "http://127.0.0.1:8080/json.gp?key=***"},
        {"https://example.org/a/b?x=1&y=&z&&w=2#token=abc", "https://example.org/a/b?x=***&y=&***&&w=***"},
        {"https://only-user@example.org", "https://example.org/"},
        {"HTTPS://Example.org:443/p", "https://Example.org:443/p"},
        {"ftp://u:p@[::1]:21/file", "ftp://[::1]:21/file"},
        {"127.0.0.1:80/x?key=K", "127.0.0.1:80/x?key=***"},
        {"not a url u:p@host/x?secret#frag", "host/x?***"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(RedactedUrl(c.url), c.shown) << c.url;
}

TEST_F(HttpTest, ErrorsNameTheAddressWithoutItsSecrets) {
    server.Answer("/fail", 500, "");
    const int closedPort = LoopbackServer::ClosedPort();
    const std::string secret = "s3cretpass", key = "APIKEY123";
    const std::string answered =
        "http://user:" + secret + "@127.0.0.1:" + std::to_string(server.Port()) + "/fail?key=" + key;
    const std::string refused =
        "http://user:" + secret + "@127.0.0.1:" + std::to_string(closedPort) + "/fail?key=" + key;
    const std::string elsewhere = "http://user:" + secret + "@192.0.2.1/fail?key=" + key;
    for (const std::string& url : {answered, refused, elsewhere}) {
        SCOPED_TRACE(RedactedUrl(url));
        const HttpResponse response = Fetch(HttpRequest{url});
        EXPECT_TRUE(response.IsError());
        EXPECT_NE(response.Error.find("/fail?key=***"), std::string::npos) << response.Error;
        EXPECT_EQ(response.Error.find(secret), std::string::npos) << response.Error;
        EXPECT_EQ(response.Error.find(key), std::string::npos) << response.Error;
    }
    EXPECT_EQ(Fetch(HttpRequest{answered}).Error, "HTTP 500 from " + RedactedUrl(answered));
}

// Escaping works on UTF-8 bytes, so ö becomes the two groups %C3%B6. A space turns into %20 and a
// plus sign into %2B, so the two stay distinct when decoded; letters and ~ . _ - pass unchanged.
TEST(HttpEscape, EveryReservedByteIsEncodedAndDecodesBack) {
    const std::string text = "a b+c&d?e=f#g%h\r\ni/Größe~._-";
    const std::string escaped = Http::EscapeURL(text);
    EXPECT_EQ(escaped, "a%20b%2Bc%26d%3Fe%3Df%23g%25h%0D%0Ai%2FGr%C3%B6%C3%9Fe~._-");
    EXPECT_EQ(Http::UnescapeURL(escaped), text);
}

TEST(HttpEscape, APercentSignWithoutTwoHexDigitsStaysAsItIs) {
    const struct {
        std::string_view text;
        std::string_view decoded;
    } cases[] = {
        {"%", "%"},     {"%4", "%4"},   {"a%zzb", "a%zzb"}, {"%4g", "%4g"},
        {"%41%", "A%"}, {"%%41", "%A"}, {"a+b", "a+b"},     {"%00", std::string_view("\0", 1)},
        {"%e4%C3", "\xE4\xC3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Http::UnescapeURL(c.text), c.decoded) << c.text;
}

}  // namespace
}  // namespace sixages
