#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <cctype>
#include <optional>

#include "engine/core/Strings.h"

namespace {

constexpr long kTimeoutSeconds = 20;
constexpr size_t kLongestAnswer = 8 << 20;

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool isPlain = (byte < 0x80 && std::isalnum(byte)) || c == '-' || c == '.' || c == '_' || c == '~';
        encoded += isPlain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return encoded;
}

/// Decided here because curl is lenient: it takes the path of "http:///game" for the host.
bool NamesWebHost(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) {
            return url.size() > scheme.size() && !Contains(":/?#", url.substr(scheme.size(), 1));
        }
    }
    return false;
}

size_t Receive(char* bytes, size_t, size_t count, void* answer) {
    std::string& text = *static_cast<std::string*>(answer);
    text.append(bytes, count);
    return text.size() > kLongestAnswer ? 0 : count;
}

/// A post under way. It never blocks.
class Transfer {
public:
    Transfer(const std::string& url, const std::string& body, std::string& answer) {
        curl_easy_setopt(request, CURLOPT_URL, url.c_str());
        curl_easy_setopt(request, CURLOPT_COPYPOSTFIELDS, body.c_str());
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
        curl_easy_setopt(request, CURLOPT_WRITEDATA, &answer);
        curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(request, CURLOPT_TIMEOUT, kTimeoutSeconds);
        // Abandoning the post must not wait for a slow name look-up.
        curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(driver, request);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(driver, request);
        curl_easy_cleanup(request);
        curl_multi_cleanup(driver);
    }

    /// The result, once there is one.
    std::optional<CURLcode> Advance() {
        int running = 0;
        if (curl_multi_perform(driver, &running) == CURLM_OK && running > 0) {
            return std::nullopt;
        }
        int remaining = 0;
        const CURLMsg* message = curl_multi_info_read(driver, &remaining);
        return message ? message->data.result : CURLE_FAILED_INIT;
    }

private:
    CURL* request = curl_easy_init();
    CURLM* driver = curl_multi_init();
};

}  // namespace

std::string WebForm::Encode() const {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) {
        pairs.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    }
    return Join(pairs, "&");
}

Routine WebRequest::Send() {
    text.clear();
    if (!NamesWebHost(url)) {
        error = "the address has no host: " + url;
        co_return;
    }
    Transfer transfer(url, body, text);
    std::optional<CURLcode> result = transfer.Advance();
    while (!result) {
        co_await NextFrame();
        result = transfer.Advance();
    }
    error = *result == CURLE_OK ? "" : curl_easy_strerror(*result);
}
