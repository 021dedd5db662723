/*
 * Gives a request status its name as text, or an empty view for a value outside the enumeration.
 */
#include "host/services/game_services.h"

namespace marivole {

std::string_view NameOf(RequestStatus status) {
    switch (status) {
        case RequestStatus::Success: return "Success";
        case RequestStatus::NotSignedIn: return "NotSignedIn";
        case RequestStatus::BadInput: return "BadInput";
        case RequestStatus::InternalError: return "InternalError";
    }
    return {};
}

}  // namespace marivole
