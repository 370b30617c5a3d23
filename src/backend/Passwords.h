#pragma once

#include <string>
#include <string_view>

// Passwords are kept as salted scrypt hashes and compared in constant time.
namespace Backend {

/// "scrypt$" salt "$" hash, both in hexadecimal.
std::string HashPassword(std::string_view password);

/// Costs the same whether or not `stored` is a hash, so an unknown address cannot be told from a wrong password.
bool CheckPassword(std::string_view password, std::string_view stored);

/// Constant-time equality of two texts.
bool SameText(std::string_view a, std::string_view b);

}  // namespace Backend
