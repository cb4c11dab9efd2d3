/*
 * Splits markup into plain code points and runs of one style. `MarkupReader` keeps a list of open
 * tags, and before that list changes it ends the run so far, so text takes the style in force when
 * it was read. Refused tags fall through to ordinary text. The open tags are views into the
 * markup, which must outlive the reading.
 */
#include "engine/text/layout/StyledText.hpp"

#include <algorithm>
#include <charconv>

#include "engine/culture/Unicode.hpp"

namespace Pelmar::Engine {
namespace {

std::optional<float> ParsePercentage(std::string_view text) {
    int percent = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), percent);
    // Takes "80%" as 0.8, and refuses "80", "0%" and "12.5%".
    if (error != std::errc{} || percent <= 0 || text.substr(rest - text.data()) != "%") return std::nullopt;
    return static_cast<float>(percent) / 100;
}

std::string_view Unquoted(std::string_view text) {
    // The length test keeps a lone quotation mark from counting as both ends.
    const bool isQuoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return isQuoted ? text.substr(1, text.size() - 2) : text;
}

/// Changes the style as a tag asks, or returns false when the tag is not one of ours.
bool ApplyTag(std::string_view name, std::string_view value, TextStyle& style) {
    if (name == "b") {
        style.bold = true;
    } else if (name == "link") {
        style.link = value;
    } else if (const auto color = name == "color" ? Color::FromHtml(value) : std::nullopt) {
        style.color = color;
    } else if (const auto scale = name == "size" ? ParsePercentage(value) : std::nullopt) {
        // Sizes replace each other and do not multiply: 50% inside 80% gives 0.5.
        style.scale = *scale;
    } else {
        return false;
    }
    return true;
}

class MarkupReader {
public:
    StyledText Read(std::string_view markup) && {
        while (!markup.empty()) {
            const std::size_t close = markup.front() == '<' ? markup.find('>') : markup.npos;
            if (close != markup.npos && ReadTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
                continue;
            }
            // Searching from 1 steps past a refused bracket. In "<3 <b>x" the tag "3 <b" is
            // refused, "<3 " becomes text, and `<b>` is then read.
            const std::string_view plain = markup.substr(0, markup.find('<', 1));
            text_.codePoints += Unicode::Decode(plain);
            markup.remove_prefix(plain.size());
        }
        EndRun();
        return std::move(text_);
    }

private:
    struct Tag {
        std::string_view name;
        std::string_view value;
    };

    bool ReadTag(std::string_view tag) {
        if (tag == "br") {
            text_.codePoints += U'\n';
            return true;
        }
        return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag);
    }

    bool Open(std::string_view text) {
        const std::size_t equals = text.find('=');
        const Tag tag{text.substr(0, equals), equals == text.npos ? "" : Unquoted(text.substr(equals + 1))};
        // Tried on a spare style first, so a refused tag neither ends a run nor stays open.
        if (TextStyle trial; !ApplyTag(tag.name, tag.value, trial)) return false;
        EndRun();
        open_.push_back(tag);
        return true;
    }

    bool Close(std::string_view name) {
        const auto last = std::find_if(open_.rbegin(), open_.rend(), [&](const Tag& tag) { return tag.name == name; });
        if (last == open_.rend()) return false;
        EndRun();
        // Tags may close out of order. `base()` points one past the match, hence the step back.
        open_.erase(std::prev(last.base()));
        return true;
    }

    void EndRun() {
        // Empty runs are left out, so the ends strictly increase.
        if (text_.codePoints.size() == (text_.runs.empty() ? 0 : text_.runs.back().end)) return;
        TextStyle style;
        // Applied from the oldest on, so the latest colour wins and closing it brings back the one
        // around it.
        for (const Tag& tag : open_) ApplyTag(tag.name, tag.value, style);
        text_.runs.push_back({text_.codePoints.size(), std::move(style)});
    }

    StyledText text_;
    std::vector<Tag> open_;
};

}  // namespace

StyledText StyledText::Plain(std::string_view text) {
    StyledText plain{.codePoints = Unicode::Decode(text)};
    if (!plain.codePoints.empty()) plain.runs.push_back({.end = plain.codePoints.size()});
    return plain;
}

StyledText StyledText::Parse(std::string_view markup) {
    return MarkupReader().Read(markup);
}

}  // namespace Pelmar::Engine
