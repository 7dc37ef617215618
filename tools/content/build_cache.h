#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tessary::content {

std::uint64_t Hash(std::string_view bytes);

// Answers what `make` gave the last time this builder saw the same inputs, in any checkout of this user.
std::string Cached(const std::string& name, std::initializer_list<std::string_view> inputs,
                   const std::function<std::string()>& make);

}  // namespace tessary::content
