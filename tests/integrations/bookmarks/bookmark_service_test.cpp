#include "fakes/local_http_server.h"
#include "integrations/bookmarks/bookmark_service.h"
#include "services/curl_http_client.h"

#include <gtest/gtest.h>

namespace kelvo::bookmarks {
namespace {

using fakes::LocalHttpServer;

TEST(BookmarkService, AddressTakesTheLogInOnceEach) {
    struct Case {
        const char* templ;
        const char* user;
        const char* pass;
        const char* address;
    } cases[] = {
        {"https://user:pass@api.example/v1/posts/all", "bob", "s3cret",
         "https://bob:s3cret@api.example/v1/posts/all"},
        {"https://user:pass@api.example/", "pass@evil/", "a b&c",
         "https://pass%40evil%2F:a%20b%26c@api.example/"},
        {"http://api.example/all?u=user&p=pass&again=user", "me", "pw",
         "http://api.example/all?u=me&p=pw&again=user"},
        {"ftp://user:pass@api.example/", "a", "b", ""},
        {"javascript:user", "a", "b", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(serviceAddress(c.templ, c.user, c.pass), c.address) << c.templ;
    }
}

TEST(BookmarkService, ReplyBecomesBookmarks) {
    const auto parsed = parseServiceReply(
        "<?xml version=\"1.0\"?><posts user=\"bob\">"
        "<post href=\"http://a.example/x,y\" description=\"Notes: Bob\xE2\x80\x99s &amp; more\"/>"
        "<post description=\"no address\"/>"
        "<post href=\"http://b.example/\"/></posts>");
    ASSERT_TRUE(parsed.ok());
    const std::vector<WebBookmark> expected{{"Notes-Bob's & more", "http://a.example/x,y"},
                                            {"http://b.example/", "http://b.example/"}};
    EXPECT_EQ(*parsed, expected);
    EXPECT_EQ(badResponse("<h1>503 Service Temporarily Unavailable</h1>"), "503");
    EXPECT_EQ(badResponse("401 Authorization Required"), "401");
    EXPECT_EQ(badResponse("401 authorization required"), "");
}

TEST(BookmarkService, StatusesAndBadRepliesOfARealServer) {
    struct Case {
        std::string raw;
        bool silent;
        ServiceOutcome outcome;
        size_t bookmarks;
    } cases[] = {
        {LocalHttpServer::reply("200 OK",
                                "<posts><post href=\"http://a/\" description=\"A\"/></posts>"),
         false, ServiceOutcome::Listed, 1},
        {LocalHttpServer::reply("401 Unauthorized", "no"), false, ServiceOutcome::Refused, 0},
        {LocalHttpServer::reply("503 Service Unavailable", ""), false, ServiceOutcome::Unavailable,
         0},
        {LocalHttpServer::reply("200 OK", "<h1>503 Service Temporarily Unavailable</h1>"), false,
         ServiceOutcome::Unavailable, 0},
        {LocalHttpServer::reply("500 Internal Server Error", "<posts/>"), false,
         ServiceOutcome::NoReply, 0},
        {LocalHttpServer::reply("200 OK", "\x01\x02garbage<<>>"), false, ServiceOutcome::NoReply,
         0},
        {LocalHttpServer::reply("200 OK", std::string(5000, 'x')), false, ServiceOutcome::NoReply,
         0},
        {"garbage that is no HTTP at all\r\n\r\n", false, ServiceOutcome::NoReply, 0},
        {"", true, ServiceOutcome::NoReply, 0},
    };
    auto client = CurlHttpClient::create(
        HttpLimits{std::chrono::milliseconds(500), std::chrono::milliseconds(400), 4000});
    ASSERT_TRUE(client.ok());
    for (const Case& c : cases) {
        LocalHttpServer server(c.raw, c.silent);
        const std::string templ = server.url("/v1/posts/all?u=user&p=pass");
        const ServiceResult result = requestWebBookmarks(*client.value(), templ, "bob", "pw");
        EXPECT_EQ(result.outcome, c.outcome) << c.raw.substr(0, 40);
        EXPECT_EQ(result.bookmarks.size(), c.bookmarks) << c.raw.substr(0, 40);
        ASSERT_EQ(server.requests().size(), 1u);
        EXPECT_NE(server.requests()[0].find("POST /v1/posts/all?u=bob&p=pw "), std::string::npos);
    }
    // No template: the service counts as unavailable and nothing is sent.
    EXPECT_EQ(requestWebBookmarks(*client.value(), "", "bob", "pw").outcome,
              ServiceOutcome::Unavailable);
}

} // namespace
} // namespace kelvo::bookmarks
