/*
 * Builds a key pair and a short-lived certificate in memory, signs the certificate with its own
 * key and writes both to disk. All of this happens in the constructor, so a test checks Ok() first
 * and then hands the two paths to its server and client.
 */
#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <string>

/// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files, for a
/// loopback HTTPS server in tests. Ok() is false if OpenSSL refused any step.
class TestCertificate {
public:
    TestCertificate(const std::filesystem::path& certificatePath, const std::filesystem::path& keyPath)
        : _certificatePath(certificatePath), _keyPath(keyPath) {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = key ? X509_new() : nullptr;
        // The order matters: the certificate has to be filled and signed before it is written, and
        // a failure skips the later steps.
        _ok = certificate && Fill(certificate, key) && WritePem(certificate, key);
        // Both free functions accept null, so this cleanup also serves the paths where creation
        // failed.
        X509_free(certificate);
        EVP_PKEY_free(key);
    }

    bool Ok() const { return _ok; }
    const std::filesystem::path& CertificatePath() const { return _certificatePath; }
    const std::filesystem::path& KeyPath() const { return _keyPath; }

private:
    static bool Fill(X509* certificate, EVP_PKEY* key) {
        // The field counts from zero, so 2 means X.509 version 3, the one that allows extensions.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        // Starting an hour in the past tolerates small clock differences.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // An issuer equal to the subject is half of being self-signed; signing with the
        // certificate's own key is the other half.
        X509_set_issuer_name(certificate, name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
        for (auto [id, value] :
             {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            // Clients match an IP address against the subject alternative name, and CA:TRUE lets
            // the certificate act as its own trust root.
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, id, value);
            if (!extension) return false;
            X509_add_ext(certificate, extension, -1);
            // X509_add_ext stores a copy, so this one is still ours to free.
            X509_EXTENSION_free(extension);
        }
        // Signing comes last because the signature covers all the fields set above. The call
        // returns the signature length, or 0 on failure.
        return X509_sign(certificate, key, EVP_sha256()) > 0;
    }

    bool WritePem(X509* certificate, EVP_PKEY* key) const {
        FILE* certificateFile = std::fopen(_certificatePath.c_str(), "wb");
        FILE* keyFile = std::fopen(_keyPath.c_str(), "wb");
        bool ok = certificateFile && keyFile && PEM_write_X509(certificateFile, certificate) == 1 &&
                  PEM_write_PrivateKey(keyFile, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
        if (certificateFile) std::fclose(certificateFile);
        if (keyFile) std::fclose(keyFile);
        return ok;
    }

    std::filesystem::path _certificatePath;
    std::filesystem::path _keyPath;
    bool _ok = false;
};
