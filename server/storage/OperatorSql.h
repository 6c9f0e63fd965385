#pragma once

namespace backend {

/// The console's statements in the two dialects. Each keeps its parameters in the same order
/// in both, so the two implementations bind alike.
struct OperatorSql {
    /// (after e-mail, LIKE pattern, limit) -> user id, e-mail, nickname, league, created, last
    /// sync or -1, profile bytes or NULL, power level or -1.
    static const char* const SQLITE_PLAYERS;
    static const char* const POSTGRES_PLAYERS;
    /// (league, before finish, before id or '', limit) -> id, league, finish, members, settled.
    static const char* const SQLITE_TOURNAMENTS;
    static const char* const POSTGRES_TOURNAMENTS;
    /// (since, names per day, until) -> day, name, count, day total; latest day first, most
    /// frequent first.
    static const char* const SQLITE_EVENT_DAYS;
    static const char* const POSTGRES_EVENT_DAYS;
};

}  // namespace backend
