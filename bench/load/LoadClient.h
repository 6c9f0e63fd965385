#pragma once

#include <memory>
#include <string>

#include <httplib.h>

/// One simulated player: an account, a tournament seat and a keep-alive connection.
class LoadClient {
public:
    /// Connects to the server on port with the player's e-mail.
    LoadClient(int port, std::string email, std::string hashPrefix);
    /// Signs up, sets a nickname and joins a tournament; false on any failure.
    bool Prepare();
    /// GET /generate_204.
    bool Probe();
    /// Signs in with the password.
    bool SignIn();
    /// Fetches the joined tournament.
    bool GetTournament();
    /// Reports a higher score each time (every report is a write).
    bool UpdateTournament();
    /// Uploads a 4 KiB profile with a higher version each time (every upload is a write).
    bool SyncData();
    /// Why the latest failed request failed (status and the start of the answer).
    const std::string& LastFailure() const { return _lastFailure; }

private:
    bool Fail(const httplib::Result& res);
    bool CallFunction(const std::string& name, const std::string& data, std::string* result = nullptr);

    std::unique_ptr<httplib::Client> _http;
    std::string _email;
    std::string _hashPrefix;
    std::string _userId;
    std::string _token;
    std::string _tournamentId;
    std::string _profile;
    int _point = 0;
    int _version = 0;
    std::string _lastFailure;
};
