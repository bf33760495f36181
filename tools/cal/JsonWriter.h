#pragma once
// A small writer of compact JSON in the order the caller gives: objects, arrays, keys and
// values, with the commas placed by the writer. Strings are escaped by AppendJsonString.

#include <string>
#include <string_view>
#include <vector>

namespace TolvaneCal {

// A JSON string: quotes, backslashes and control characters escaped; UTF-8 passes through.
void AppendJsonString(std::string& out, std::string_view s);

class JsonWriter {
public:
    explicit JsonWriter(std::string& out) : out_(out) {}

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    // The key of the next value, inside an object.
    void Key(std::string_view name);
    void String(std::string_view text);
    void Number(long long value);
    void Bool(bool value);
    // A key and its value in one call; the names differ by type so that an int or a string
    // literal never picks the wrong overload.
    void StringMember(std::string_view name, std::string_view text) {
        Key(name);
        String(text);
    }
    void NumberMember(std::string_view name, long long value) {
        Key(name);
        Number(value);
    }
    void BoolMember(std::string_view name, bool value) {
        Key(name);
        Bool(value);
    }

private:
    // A comma before every member or element but the first of its container.
    void BeforeValue();

    std::string& out_;
    std::vector<bool> empty_; // per open container: nothing written into it yet
    bool afterKey_ = false;
};

} // namespace TolvaneCal
