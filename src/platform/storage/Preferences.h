#pragma once

#include <string>
#include <string_view>

/// The player's key-value store. Every change is on disk when its call returns, or when its transaction ends.
/// A change that cannot be written is logged, stays readable, and is tried again with the next one.
namespace hm::Preferences {

/// A key that is absent, or holds another type, gives the fallback. True and false are the integers 1 and 0.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool GetBool(std::string_view key, bool fallback = false);
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Tries once more to write what could not be written. True when nothing is left unsaved.
bool Save();

/// The changes made while it lives reach the disk together or not at all; an exception that ends it drops them.
/// Transactions nest, and the outermost one writes. Never hold one across a `co_await`.
class Transaction {
public:
    Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

private:
    int exceptionsAtStart_;
};

}  // namespace hm::Preferences
