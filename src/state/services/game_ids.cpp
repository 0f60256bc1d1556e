/*
 * Looks an identifier up in the configuration whenever it is asked for.
 */
#include "state/services/game_ids.h"

#include "platform/content.h"

namespace zel::GameIds {

std::string Id::value() const {
    return content::config(configKey);
}

}  // namespace zel::GameIds
