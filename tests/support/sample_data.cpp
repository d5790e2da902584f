#include "tests/support/sample_data.h"

#include <random>
#include <vector>

namespace zep {

std::string RandomData(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string data(size, '\0');
    for (char& byte : data) byte = static_cast<char>(random());
    return data;
}

std::string SampleText(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::string> words(300);
    for (std::string& word : words) {
        word.resize(2 + random() % 9);
        for (char& letter : word) letter = static_cast<char>('a' + random() % 26);
    }
    std::string text;
    while (text.size() < size) {
        text += words[random() % words.size()];
        text += random() % 12 == 0 ? '\n' : ' ';
    }
    text.resize(size);
    return text;
}

}  // namespace zep
