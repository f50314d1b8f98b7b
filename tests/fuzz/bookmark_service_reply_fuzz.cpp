// Any bytes as the bookmark service's reply, and as a log-in put into its
// address: bookmarks or an error, and an address whose log-in part can
// never break out of its place.
#include "integrations/bookmarks/bookmark_service.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvo::bookmarks;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)badResponse(text);
    if (auto parsed = parseServiceReply(text); parsed.ok()) {
        for (const auto& bookmark : *parsed) {
            if (bookmark.address.empty()) {
                std::abort();
            }
        }
    }
    const std::string address = serviceAddress("https://user:pass@api.example/v1/posts",
                                               text.substr(0, size / 2), text.substr(size / 2));
    const size_t at = address.find('@');
    if (!address.starts_with("https://") || at == std::string::npos ||
        address.substr(at) != "@api.example/v1/posts") {
        std::abort();
    }
    const std::string_view login = std::string_view(address).substr(8, at - 8);
    if (std::count(login.begin(), login.end(), ':') != 1 ||
        login.find_first_of("/?#[] ") != std::string_view::npos) {
        std::abort();
    }
    return 0;
}
