#include "info/system_info.h"

namespace qw {

std::string TrimAtNull(std::string_view text) {
    return std::string(text.substr(0, text.find('\0')));
}

bool ReadRegistryString(const ValueKey& key, std::string_view name, std::string& out) {
    const std::optional<ValueKey::ValueInfo> info = key.QueryInfo(name);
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
