#include "server/storage/OperatorSql.h"

namespace backend {

// E-mails are kept in lower case; nicknames are compared without case (SQLite's LIKE folds
// ASCII letters, PostgreSQL needs ILIKE). The e-mail is unique, so it orders pages stably.
const char* const OperatorSql::SQLITE_PLAYERS =
    "SELECT a.user_id, a.email, p.nickname, p.league, a.created_at, COALESCE(f.updated_at, -1), f.data, COALESCE(f.power_level, -1) "
    "FROM accounts a JOIN players p ON p.user_id = a.user_id LEFT JOIN profiles f ON f.user_id = a.user_id "
    "WHERE a.email > ?1 AND (a.email LIKE ?2 ESCAPE '\\' OR p.nickname LIKE ?2 ESCAPE '\\') "
    "ORDER BY a.email LIMIT ?3";
const char* const OperatorSql::POSTGRES_PLAYERS =
    "SELECT a.user_id, a.email, p.nickname, p.league, a.created_at, COALESCE(f.updated_at, -1), f.data, COALESCE(f.power_level, -1) "
    "FROM accounts a JOIN players p ON p.user_id = a.user_id LEFT JOIN profiles f ON f.user_id = a.user_id "
    "WHERE a.email > $1 AND (a.email ILIKE $2 ESCAPE '\\' OR p.nickname ILIKE $2 ESCAPE '\\') "
    "ORDER BY a.email LIMIT $3";

const char* const OperatorSql::SQLITE_TOURNAMENTS =
    "SELECT tournament_id, league, finish_time, member_count, settled FROM tournaments "
    "WHERE league = ?1 AND (?3 = '' OR finish_time < ?2 OR (finish_time = ?2 AND tournament_id < ?3)) "
    "ORDER BY finish_time DESC, tournament_id DESC LIMIT ?4";
const char* const OperatorSql::POSTGRES_TOURNAMENTS =
    "SELECT tournament_id, league, finish_time, member_count, settled::int FROM tournaments "
    "WHERE league = $1 AND ($3 = '' OR finish_time < $2 OR (finish_time = $2 AND tournament_id < $3)) "
    "ORDER BY finish_time DESC, tournament_id DESC LIMIT $4";

// One pass: counts per day and name, each day's total over all its names, and the names ranked
// within their day, of which only the first few are kept.
const char* const OperatorSql::SQLITE_EVENT_DAYS =
    "SELECT day, name, n, total FROM ("
    "SELECT received_at / 86400 AS day, name, COUNT(*) AS n, "
    "SUM(COUNT(*)) OVER (PARTITION BY received_at / 86400) AS total, "
    "ROW_NUMBER() OVER (PARTITION BY received_at / 86400 ORDER BY COUNT(*) DESC, name) AS place "
    "FROM events WHERE received_at >= ?1 AND received_at < ?3 GROUP BY received_at / 86400, name) "
    "WHERE place <= ?2 ORDER BY day DESC, n DESC, name";
const char* const OperatorSql::POSTGRES_EVENT_DAYS =
    "SELECT day, name, n, total FROM ("
    "SELECT received_at / 86400 AS day, name, COUNT(*) AS n, "
    "SUM(COUNT(*)) OVER (PARTITION BY received_at / 86400) AS total, "
    "ROW_NUMBER() OVER (PARTITION BY received_at / 86400 ORDER BY COUNT(*) DESC, name) AS place "
    "FROM events WHERE received_at >= $1 AND received_at < $3 GROUP BY received_at / 86400, name) AS days "
    "WHERE place <= $2 ORDER BY day DESC, n DESC, name";

}  // namespace backend
