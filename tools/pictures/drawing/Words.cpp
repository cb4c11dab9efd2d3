/*
 * Splits a line at white space when it is made, then hands out the words from front to back;
 * nothing steps back. Numbers does the parsing for single numbers, counts and points, which add
 * their own checks, and mistakes end in Fail.
 */
#include "pictures/drawing/Words.hpp"

#include <cctype>
#include <charconv>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Pelmar::Tools::Pictures {

Words::Words(const std::string& line, std::string place) : place_(std::move(place)) {
    std::istringstream stream(line.substr(0, line.find('#')));
    for (std::string word; stream >> word;) words_.push_back(word);
}

bool Words::AtNumber() const {
    // Skips a sign and a leading point, so "-.5" is a number, while "-" alone and the empty word
    // at the line's end are not.
    const std::size_t digit = Peek().find_first_not_of("-.");
    return digit != std::string_view::npos && std::isdigit(static_cast<unsigned char>(Peek()[digit])) != 0;
}

// Does not depend on how far the line has been read. Comments are gone, and one space follows each
// word.
std::string Words::Text() const {
    std::string text;
    for (const std::string& word : words_) text += word + ' ';
    return text;
}

std::string Words::Word() {
    if (Done()) Fail("the line ends too soon");
    return words_[next_++];
}

bool Words::Accept(std::string_view word) {
    if (Peek() != word) return false;
    ++next_;
    return true;
}

std::vector<std::string> Words::List(char separator) {
    std::istringstream stream(Word());
    std::vector<std::string> items;
    for (std::string item; std::getline(stream, item, separator);) items.push_back(item);
    return items;
}

std::vector<float> Words::Numbers() {
    std::vector<float> numbers;
    for (const std::string& item : List()) {
        // The corner mark is left out of the parsing, so "1,2!" gives 1 and 2. Other leftovers, as
        // in "3x", stop the parser before the end and fail.
        const char* end = item.data() + item.size() - (item.ends_with('!') ? 1 : 0);
        const auto [stop, error] = std::from_chars(item.data(), end, numbers.emplace_back());
        if (error != std::errc{} || stop != end) Fail("\"" + item + "\" is no number");
    }
    return numbers;
}

float Words::Number() {
    const std::vector<float> numbers = Numbers();
    if (numbers.size() != 1) Fail("expected one number");
    return numbers.front();
}

int Words::Count() {
    const float number = Number();
    if (number < 1 || number != std::floor(number)) Fail("expected a count");
    return static_cast<int>(number);
}

Vec Words::Point() {
    const std::vector<float> numbers = Numbers();
    if (numbers.size() != 2) Fail("expected a point");
    return {numbers[0], -numbers[1]};
}

std::vector<Curves::Knot> Words::Knots() {
    std::vector<Curves::Knot> knots;
    while (AtPoint()) {
        // Must be read before Point, which passes the word.
        const bool corner = Peek().ends_with('!');
        knots.push_back({Point(), corner});
    }
    if (knots.size() < 2) Fail("expected at least two points");
    return knots;
}

void Words::Fail(const std::string& reason) const {
    throw std::runtime_error(place_ + ": " + reason);
}

}  // namespace Pelmar::Tools::Pictures
