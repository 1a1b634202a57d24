/*
 * Looks values up by name and reads text from a key in two steps: QueryInfo gives the kind and
 * size, then QueryData is asked for at most that many bytes. Trimming at the NUL drops the
 * terminator that stored text carries.
 */
#include "info/system_info.h"

namespace qw {

std::optional<ValueKey::ValueInfo> StoredKey::QueryInfo(std::string_view name) const {
    const auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return ValueInfo{it->second.kind, it->second.data.size()};
}

std::optional<std::string> StoredKey::QueryData(std::string_view name, std::size_t capacity) const {
    const auto it = values_.find(name);
    if (it == values_.end() || it->second.data.size() > capacity) return std::nullopt;
    return it->second.data;
}

std::string TrimAtNull(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

bool ReadRegistryString(const ValueKey& key, std::string_view name, std::string& out) {
    const std::optional<ValueKey::ValueInfo> info = key.QueryInfo(name);
    // Only plain text is accepted; on a false return `out` is left as it was.
    if (!info || info->kind != kPlainTextValue) return false;
    const std::optional<std::string> data = key.QueryData(name, info->size);
    if (!data) return false;
    // The buffer is as long as the value said it was, blanks where the data stops short.
    std::string buffer(info->size, ' ');
    buffer.replace(0, data->size(), *data);
    out = TrimAtNull(buffer);
    return true;
}

}  // namespace qw
