#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Routine.h"

/// The fields of a form, in the order in which they are sent.
class WebForm {
public:
    void Add(std::string name, std::string value) { fields.emplace_back(std::move(name), std::move(value)); }
    void Add(std::string name, int value) { Add(std::move(name), std::to_string(value)); }

    /// "name=value&name=value", percent-encoded.
    std::string Encode() const;

private:
    std::vector<std::pair<std::string, std::string>> fields;
};

/// One form post. Keep it in the routine that awaits it, so that it is abandoned when the routine dies:
///
///     WebRequest request(url, form);
///     co_await request.Send();
///     if (!request.Failed()) { Use(request.Text()); }
class WebRequest {
public:
    WebRequest(std::string address, const WebForm& form) : url(std::move(address)), body(form.Encode()) {}

    /// An address that is not http or https, or has no host, fails at once and with no traffic.
    Routine Send();

    /// No connection, no answer in time, or a status of 400 and above.
    bool Failed() const { return !error.empty(); }
    const std::string& Error() const { return error; }
    const std::string& Text() const { return text; }

private:
    std::string url;
    std::string body;
    std::string text;
    std::string error;
};
