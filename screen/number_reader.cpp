#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "screen/display.hpp"

namespace {

bool FitsSingle(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

bool ParseRadix(std::string_view digits, int radix, double& value) {
    if (digits.empty()) return false;
    value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0 || digit >= radix) return false;
        value = value * radix + digit;
        if (!FitsSingle(value)) return false;
    }
    return true;
}

bool ParseDecimal(std::string_view text, double& value) {
    size_t i = 0;
    std::string normal;
    auto digitsAt = [&](size_t from) {
        size_t j = from;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
        return j - from;
    };
    const size_t whole = digitsAt(i);
    normal.append(text.substr(i, whole));
    i += whole;
    size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        fraction = digitsAt(i);
        normal.push_back('.');
        normal.append(text.substr(i, fraction));
        i += fraction;
    }
    if (whole + fraction == 0) return false;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        ++i;
        normal.push_back('e');
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal.push_back(text[i++]);
        const size_t exponent = digitsAt(i);
        if (exponent == 0) return false;
        normal.append(text.substr(i, exponent));
        i += exponent;
    }
    if (i != text.size()) return false;
    value = std::strtod(normal.c_str(), nullptr);
    return FitsSingle(value);
}

}  // namespace

bool ParseNumberAnswer(std::string_view answer, float& value) {
    const size_t first = answer.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        value = 0;
        return true;
    }
    std::string_view text = answer.substr(first, answer.find_last_not_of(' ') - first + 1);
    bool negative = false;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    double magnitude = 0;
    bool ok = false;
    if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h'))
        ok = ParseRadix(text.substr(2), 16, magnitude);
    else if (text.size() >= 2 && text[0] == '&' && (text[1] == 'O' || text[1] == 'o'))
        ok = ParseRadix(text.substr(2), 8, magnitude);
    else
        ok = ParseDecimal(text, magnitude);
    if (!ok) return false;
    const float result = static_cast<float>(negative ? -magnitude : magnitude);
    if (!std::isfinite(result)) return false;
    value = result;
    return true;
}
