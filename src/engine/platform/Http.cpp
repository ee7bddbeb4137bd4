#include "engine/platform/Http.h"

#include <curl/curl.h>
#include <dlfcn.h>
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

/// The web library, loaded by the first post rather than at start: most runs make none, and it brings some thirty
/// libraries of its own, which would hold back every start.
struct Curl {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_cleanup) multiCleanup;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
};

constexpr const char* kCurlLibrary = "libcurl.so.4";

/// The library's entry points, or why they cannot be had.
struct OpenedCurl {
    std::optional<Curl> curl;
    std::string problem;
};

/// Notes the first entry point that is missing.
template <class Function>
void Bind(void* library, Function& function, const char* name, std::string& missing) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (function == nullptr && missing.empty()) {
        missing = name;
    }
}

OpenedCurl OpenCurl() {
    // Kept open for the rest of the run.
    void* library = dlopen(kCurlLibrary, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return {std::nullopt, dlerror()};
    }
    Curl curl{};
    std::string missing;
    Bind(library, curl.easyInit, "curl_easy_init", missing);
    Bind(library, curl.easySetopt, "curl_easy_setopt", missing);
    Bind(library, curl.easyCleanup, "curl_easy_cleanup", missing);
    Bind(library, curl.easyStrerror, "curl_easy_strerror", missing);
    Bind(library, curl.multiInit, "curl_multi_init", missing);
    Bind(library, curl.multiAddHandle, "curl_multi_add_handle", missing);
    Bind(library, curl.multiRemoveHandle, "curl_multi_remove_handle", missing);
    Bind(library, curl.multiCleanup, "curl_multi_cleanup", missing);
    Bind(library, curl.multiPerform, "curl_multi_perform", missing);
    Bind(library, curl.multiInfoRead, "curl_multi_info_read", missing);
    if (!missing.empty()) {
        return {std::nullopt, fmt::format("{} has no {}", kCurlLibrary, missing)};
    }
    return {curl, ""};
}

const OpenedCurl& TheCurl() {
    static const OpenedCurl opened = OpenCurl();
    return opened;
}

size_t Receive(char* bytes, size_t, size_t count, void* answer) {
    std::string& text = *static_cast<std::string*>(answer);
    text.append(bytes, count);
    return text.size() > kLongestAnswer ? 0 : count;
}

/// A post under way. It never blocks.
class Transfer {
public:
    Transfer(const Curl& library, const std::string& url, const std::string& body, std::string& answer)
        : curl(library), request(curl.easyInit()), driver(curl.multiInit()) {
        curl.easySetopt(request, CURLOPT_URL, url.c_str());
        curl.easySetopt(request, CURLOPT_COPYPOSTFIELDS, body.c_str());
        curl.easySetopt(request, CURLOPT_WRITEFUNCTION, Receive);
        curl.easySetopt(request, CURLOPT_WRITEDATA, &answer);
        curl.easySetopt(request, CURLOPT_FAILONERROR, 1L);
        curl.easySetopt(request, CURLOPT_TIMEOUT, kTimeoutSeconds);
        // Abandoning the post must not wait for a slow name look-up.
        curl.easySetopt(request, CURLOPT_QUICK_EXIT, 1L);
        curl.multiAddHandle(driver, request);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    ~Transfer() {
        curl.multiRemoveHandle(driver, request);
        curl.easyCleanup(request);
        curl.multiCleanup(driver);
    }

    /// The result, once there is one.
    std::optional<CURLcode> Advance() {
        int running = 0;
        if (curl.multiPerform(driver, &running) == CURLM_OK && running > 0) {
            return std::nullopt;
        }
        int remaining = 0;
        const CURLMsg* message = curl.multiInfoRead(driver, &remaining);
        return message ? message->data.result : CURLE_FAILED_INIT;
    }

    std::string Describe(CURLcode result) const { return result == CURLE_OK ? "" : curl.easyStrerror(result); }

private:
    const Curl& curl;
    CURL* request;
    CURLM* driver;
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
    const OpenedCurl& library = TheCurl();
    if (!library.curl) {
        error = "the web library cannot be used: " + library.problem;
        co_return;
    }
    Transfer transfer(*library.curl, url, body, text);
    std::optional<CURLcode> result = transfer.Advance();
    while (!result) {
        co_await NextFrame();
        result = transfer.Advance();
    }
    error = transfer.Describe(*result);
}
