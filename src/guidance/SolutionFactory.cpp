#include "guidance/SolutionFactory.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Game::Solutions {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::int32_t ParseInteger(std::string_view piece) {
    std::int32_t value = 0;
    const char* end = piece.data() + piece.size();
    auto [ptr, error] = std::from_chars(piece.data(), end, value);
    if (piece.empty() || error != std::errc() || ptr != end) {
        throw std::invalid_argument("Not an integer: " + std::string(piece));
    }
    return value;
}

}  // namespace

std::shared_ptr<const Solution> SolutionFactory::Create(const std::string& solutionString) {
    if (solutionString.empty()) {
        return nullptr;
    }
    std::vector<SolutionMove> moves;
    for (std::string_view piece : Split(solutionString, ' ')) {
        moves.push_back(ToMove(piece));
    }
    return std::make_shared<const Solution>(std::move(moves));
}

SolutionMove SolutionFactory::ToMove(std::string_view moveString) {
    const std::vector<std::string_view> parts = Split(moveString, ',');
    if (parts.size() < 3) {
        throw std::invalid_argument("Too few parts in move: " + std::string(moveString));
    }
    const std::int32_t x = ParseInteger(parts[0]);
    const std::int32_t z = ParseInteger(parts[1]);
    return SolutionMove(x, z, Tolvik::Data::Spatial::Direction::ForName(parts[2]));
}

}  // namespace Game::Solutions
