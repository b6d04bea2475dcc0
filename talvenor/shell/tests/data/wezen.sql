-- Rows that refer to a criterion, an interpretation and a legend that do not
-- exist, as a database without enforced references can hold them; loaded on
-- top of definities.sql.

INSERT INTO criteriumeenheid (criteriumeenheidID, criteriumID, criteriumeenheid, naam) VALUES
    (5, 9, 'Q', 'Wees');

INSERT INTO data_criteriumeenheid (datainterpretatieID, criteriumeenheidID, prioriteit, voorwaarde) VALUES
    (9, 1, 1, 'wees');

INSERT INTO rorudoz_eenheid_weergave (rorudozID, criteriumeenheidID, weergavepatroonID) VALUES
    (7, 4, 3);
