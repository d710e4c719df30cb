/*
 * Builds the readable texts for advert responses and errors, and fills a request's keyword set.
 */
#include "platform/services/Adverts.h"

namespace engine::services {

std::string ResponseInfo::text() const {
    return "response " + responseId + " from " + adapter;
}

std::string LoadError::text() const {
    return "code " + std::to_string(code) + ": " + message;
}

std::string AdError::text() const {
    return "code " + std::to_string(code) + ": " + message;
}

AdRequest& AdRequest::addKeyword(const std::string& keyword) {
    // The set keeps one copy of a keyword added twice.
    keywords.insert(keyword);
    return *this;
}

} // namespace engine::services
