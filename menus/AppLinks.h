#pragma once

// Where the app's outgoing links lead. Kept in one place so that a release changes them here and
// nowhere else; every one of them opens only after the parental gate.
struct AppLinks {
    // The support mail's recipient.
    static constexpr const char* kSupportAddress = "support@wondrous-muddle.example";
    // The book's page in an online store: where the gate leads until another link is chosen.
    static constexpr const char* kBookStorePage = "https://store.example.com/books/the-wondrous-muddle";
    // Dutch readers get the book from a shop of their own.
    static constexpr const char* kBookStorePageDutch = "https://store.example.nl/boeken/the-wondrous-muddle";
    static constexpr const char* kPrivacyPolicy = "https://www.example.com/wondrous-muddle/privacy";
    // The store pages of the first and the third book's apps.
    static constexpr const char* kFirstBookApp = "market://details?id=com.HaleStudio.Test";
    static constexpr const char* kThirdBookApp = "market://details?id=com.HaleStudio.ZudadodUruv";
};
