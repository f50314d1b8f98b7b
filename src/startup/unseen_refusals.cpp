#include "startup/unseen_refusals.h"

#include "platform/atomic_file.h"
#include "services/error_sink.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace kelvo {

namespace fs = std::filesystem;

namespace {

void sayOnStandardError(const Refusal& refusal, const std::string& why) {
    std::fprintf(stderr, "kelvo: %s: %s (%s)%s%s\n", refusal.title.c_str(), refusal.message.c_str(),
                 refusal.detail.c_str(), why.empty() ? "" : "; not kept: ", why.c_str());
}

pugi::xml_document readKept(const fs::path& file) {
    pugi::xml_document document;
    if (auto text = readWholeFile(file)) {
        (void)document.load_buffer(text->data(), text->size());
    }
    return document;
}

// Kept by an earlier version in the words of its way out.
std::string withoutClosingWords(std::string message) {
    if (message.ends_with(kClosesWithThisBox)) {
        message.erase(message.size() - kClosesWithThisBox.size());
        while (!message.empty() && (message.back() == ' ' || message.back() == '\n')) {
            message.pop_back();
        }
    }
    return message;
}

} // namespace

void keepUnseenRefusal(const fs::path& dataFolder, const Refusal& refusal) {
    if (dataFolder.empty()) {
        sayOnStandardError(refusal, "");
        return;
    }
    const fs::path file = dataFolder / kUnseenRefusalsFile;
    pugi::xml_document document = readKept(file);
    pugi::xml_node root = document.child("problems");
    if (!root) {
        document.reset();
        root = document.append_child("problems");
    }
    pugi::xml_node problem = root.append_child("problem");
    problem.append_attribute("title").set_value(refusal.title.c_str());
    problem.append_attribute("detail").set_value(refusal.detail.c_str());
    // Said at a start, not on the way out it was first worded for.
    problem.text().set(refusal.later.empty() ? refusal.message.c_str() : refusal.later.c_str());
    std::ostringstream text;
    document.save(text, "  ");
    // The disk that refused may be the data folder's own.
    if (Status kept = writeFileAtomically(file, text.str()); !kept) {
        sayOnStandardError(refusal, kept.message());
    }
}

UnseenRefusals takeUnseenRefusals(const fs::path& dataFolder) {
    UnseenRefusals kept;
    if (dataFolder.empty()) {
        return kept;
    }
    const fs::path file = dataFolder / kUnseenRefusalsFile;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(file, ec))) {
        return kept;
    }
    const pugi::xml_document document = readKept(file);
    for (pugi::xml_node problem : document.child("problems").children("problem")) {
        Refusal refusal{problem.attribute("title").as_string(),
                        withoutClosingWords(problem.text().as_string()),
                        problem.attribute("detail").as_string()};
        // One close-down may keep the same refusal twice.
        if (std::find(kept.refusals.begin(), kept.refusals.end(), refusal) == kept.refusals.end()) {
            kept.refusals.push_back(std::move(refusal));
        }
    }
    if (!fs::remove(file, ec) && ec) {
        kept.notRemoved = Status::failure(error_number::kPathFileAccess,
                                          "cannot remove " + file.string() + ": " + ec.message());
    }
    return kept;
}

} // namespace kelvo
