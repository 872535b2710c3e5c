#pragma once
/// WebRequester: typed HTTP GET: the answer's status, error text and body, decoded from JSON into T.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/TypeName.h"
#include "engine/net/Http.h"

namespace sixages::game {

/// The outcome of one GET.
template <class T>
struct WebResponse {
    /// The answer's status code; 0 when no answer arrived.
    std::int64_t ResponseCode = 0;
    /// The decoded body, or T's default.
    T Value{};
    /// Why the request failed; empty on success.
    std::string Error;

    /// True when Error is empty.
    bool IsSuccess() const { return Error.empty(); }
};

/// GET with the body decoded into T or kept as text.
template <class T>
class IWebRequester {
public:
    virtual ~IWebRequester() = default;
    /// GETs `url`; `callback` (may be empty) gets the response with the body decoded from JSON into T
    /// (T's default for an empty body).
    virtual void Get(const std::string& url, std::function<void(WebResponse<T>)> callback) = 0;
    /// GETs `url`; `callback` (may be empty) gets the response with the body text as it came.
    virtual void Get(const std::string& url, std::function<void(WebResponse<std::string>)> callback) = 0;
};

/// On Http (engine/net): the transfer runs off the main thread and the callback runs on it. A body that is
/// not JSON of T's shape is a failed response naming the type, never an exception. T needs nlohmann's
/// from_json.
template <class T>
class WebRequester final : public IWebRequester<T> {
public:
    void Get(const std::string& url, std::function<void(WebResponse<T>)> callback) override {
        Http::Get(HttpRequest{url}, [callback = std::move(callback)](const HttpResponse& answer) {
            WebResponse<T> response{answer.StatusCode, T{}, answer.Error};
            if (response.IsSuccess() && !answer.Body.empty())
                Decode(answer.Body, response);
            if (callback)
                callback(std::move(response));
        });
    }

    void Get(const std::string& url, std::function<void(WebResponse<std::string>)> callback) override {
        Http::Get(HttpRequest{url}, [callback = std::move(callback)](const HttpResponse& answer) {
            if (callback)
                callback(WebResponse<std::string>{answer.StatusCode, answer.Body, answer.Error});
        });
    }

private:
    static void Decode(const std::string& body, WebResponse<T>& response) {
        try {
            response.Value = nlohmann::json::parse(body).get<T>();
        } catch (const nlohmann::json::exception& error) {
            response.Error = "the answer is not JSON of " + TypeName(typeid(T)) + ": " + error.what();
        }
    }
};

}  // namespace sixages::game
