-- Program database tables (schema version 1.80), for SQLite and PostgreSQL.
--
-- Identifiers are signed: a local database keeps its copies of central rows
-- under the negated identifiers and its own rows under positive ones.
-- References are deferred to the end of a transaction, so a transaction may
-- write a row before the row it refers to.

-- System tables

CREATE TABLE s_database (
    parameter varchar(50) NOT NULL PRIMARY KEY,
    waarde varchar(255)
);

-- Joins that easy SQL adds between two tables it finds in one statement.
CREATE TABLE s_join_condities (
    tabel1 varchar(64) NOT NULL,
    tabel2 varchar(64) NOT NULL,
    conditie varchar(255) NOT NULL,
    PRIMARY KEY (tabel1, tabel2)
);

CREATE TABLE gebruikersgroep (
    gebruikersgroepID integer NOT NULL PRIMARY KEY,
    naam varchar(50) NOT NULL UNIQUE,
    beveiligingsniveau integer NOT NULL DEFAULT 0
);

-- Reference tables

CREATE TABLE ref_orientatie (
    orientatieID integer NOT NULL PRIMARY KEY,
    orientatie varchar(50) NOT NULL
);

CREATE TABLE ref_systeem_type (
    systeem_typeID integer NOT NULL PRIMARY KEY,
    systeem_type varchar(50) NOT NULL,
    omschrijving varchar(255)
);

CREATE TABLE ref_type (
    typeID integer NOT NULL PRIMARY KEY,
    type varchar(100) NOT NULL UNIQUE,
    omschrijving varchar(255)
);

CREATE TABLE waardenlijst (
    typeID integer NOT NULL REFERENCES ref_type (typeID) DEFERRABLE INITIALLY DEFERRED,
    waarde varchar(100) NOT NULL,
    omschrijving varchar(255),
    PRIMARY KEY (typeID, waarde)
);

-- Plug-in components: import templates, column displays, display patterns
-- and height grids, created from the ProgID text in clsid.
CREATE TABLE activex (
    activexID integer NOT NULL PRIMARY KEY,
    type_cd varchar(20) NOT NULL,
    naam varchar(100) NOT NULL,
    omschrijving varchar(255),
    clsid varchar(255) NOT NULL
);

CREATE TABLE activex_setting (
    activexID integer NOT NULL REFERENCES activex (activexID) DEFERRABLE INITIALLY DEFERRED,
    parametercode integer NOT NULL,
    waarde text,
    PRIMARY KEY (activexID, parametercode)
);

-- Criteria and their units

CREATE TABLE criterium (
    criteriumID integer NOT NULL PRIMARY KEY,
    naam varchar(100) NOT NULL,
    omschrijving varchar(255),
    interpretatie_orientatieID integer NOT NULL
        REFERENCES ref_orientatie (orientatieID) DEFERRABLE INITIALLY DEFERRED,
    versienr integer NOT NULL DEFAULT 0
);

CREATE TABLE criteriumeenheid (
    criteriumeenheidID integer NOT NULL PRIMARY KEY,
    criteriumID integer NOT NULL REFERENCES criterium (criteriumID) DEFERRABLE INITIALLY DEFERRED,
    criteriumeenheid varchar(100) NOT NULL,
    naam varchar(100) NOT NULL,
    omschrijving varchar(255)
);

-- Data definitions, their data objects and representations

CREATE TABLE datadefinitie (
    datadefinitieID integer NOT NULL PRIMARY KEY,
    naam varchar(100) NOT NULL,
    omschrijving varchar(255),
    data_orientatieID integer NOT NULL
        REFERENCES ref_orientatie (orientatieID) DEFERRABLE INITIALLY DEFERRED,
    versienr integer NOT NULL DEFAULT 0
);

CREATE TABLE data_object (
    data_objectID integer NOT NULL PRIMARY KEY,
    datadefinitieID integer NOT NULL
        REFERENCES datadefinitie (datadefinitieID) DEFERRABLE INITIALLY DEFERRED,
    naam varchar(100) NOT NULL,
    typeID integer NOT NULL REFERENCES ref_type (typeID) DEFERRABLE INITIALLY DEFERRED,
    omschrijving varchar(255),
    xpath varchar(255)
);

CREATE TABLE datarepresentatie (
    datarepresentatieID integer NOT NULL PRIMARY KEY,
    datadefinitieID integer NOT NULL
        REFERENCES datadefinitie (datadefinitieID) DEFERRABLE INITIALLY DEFERRED,
    naam varchar(100) NOT NULL,
    omschrijving varchar(255),
    versienr integer NOT NULL DEFAULT 0
);

-- prioriteit 0 is the parking place of a swap of two priorities.
CREATE TABLE data_template (
    datarepresentatieID integer NOT NULL
        REFERENCES datarepresentatie (datarepresentatieID) DEFERRABLE INITIALLY DEFERRED,
    prioriteit integer NOT NULL,
    voorwaarde text NOT NULL,
    template text NOT NULL,
    PRIMARY KEY (datarepresentatieID, prioriteit)
);

-- Data interpretations and their unit conditions

CREATE TABLE datainterpretatie (
    datainterpretatieID integer NOT NULL PRIMARY KEY,
    naam varchar(100) NOT NULL,
    kolomkoptekst varchar(255),
    kolombreedte integer NOT NULL,
    omschrijving varchar(255),
    datadefinitieID integer NOT NULL
        REFERENCES datadefinitie (datadefinitieID) DEFERRABLE INITIALLY DEFERRED,
    criteriumID integer NOT NULL REFERENCES criterium (criteriumID) DEFERRABLE INITIALLY DEFERRED,
    kolomweergaveID integer NOT NULL REFERENCES activex (activexID) DEFERRABLE INITIALLY DEFERRED,
    versienr integer NOT NULL DEFAULT 0
);

CREATE TABLE data_criteriumeenheid (
    datainterpretatieID integer NOT NULL
        REFERENCES datainterpretatie (datainterpretatieID) DEFERRABLE INITIALLY DEFERRED,
    criteriumeenheidID integer NOT NULL
        REFERENCES criteriumeenheid (criteriumeenheidID) DEFERRABLE INITIALLY DEFERRED,
    prioriteit integer NOT NULL,
    voorwaarde text,
    PRIMARY KEY (datainterpretatieID, criteriumeenheidID)
);

-- Legends: per unit of the legend's criterion one display pattern

CREATE TABLE rorudoz (
    rorudozID integer NOT NULL PRIMARY KEY,
    criteriumID integer NOT NULL REFERENCES criterium (criteriumID) DEFERRABLE INITIALLY DEFERRED,
    naam varchar(100) NOT NULL,
    omschrijving varchar(255),
    is_vast integer NOT NULL DEFAULT 0,
    versienr integer NOT NULL DEFAULT 0
);

-- A pattern drawn by a component (activexID set, key handed to it) or an own
-- signature (activexID NULL) with its drawing settings in their stored forms.
CREATE TABLE weergavepatroon (
    weergavepatroonID integer NOT NULL PRIMARY KEY,
    activexID integer REFERENCES activex (activexID) DEFERRABLE INITIALLY DEFERRED,
    key varchar(100),
    lijnkleur varchar(9),
    lijndikte integer,
    lijntype varchar(20),
    brush varchar(20),
    tekstkleur varchar(9),
    achtergrondkleur varchar(9),
    font varchar(255),
    tekst varchar(255)
);

CREATE TABLE rorudoz_eenheid_weergave (
    rorudozID integer NOT NULL REFERENCES rorudoz (rorudozID) DEFERRABLE INITIALLY DEFERRED,
    criteriumeenheidID integer NOT NULL
        REFERENCES criteriumeenheid (criteriumeenheidID) DEFERRABLE INITIALLY DEFERRED,
    weergavepatroonID integer NOT NULL
        REFERENCES weergavepatroon (weergavepatroonID) DEFERRABLE INITIALLY DEFERRED,
    PRIMARY KEY (rorudozID, criteriumeenheidID)
);

CREATE TABLE rorudoz_datadefinitie (
    rorudozID integer NOT NULL REFERENCES rorudoz (rorudozID) DEFERRABLE INITIALLY DEFERRED,
    datadefinitieID integer NOT NULL
        REFERENCES datadefinitie (datadefinitieID) DEFERRABLE INITIALLY DEFERRED,
    PRIMARY KEY (rorudozID, datadefinitieID)
);

-- Report templates and profile templates with their parameters

CREATE TABLE boorstaattemplate (
    boorstaattemplateID integer NOT NULL PRIMARY KEY,
    naam varchar(100) NOT NULL,
    templatexml text
);

CREATE TABLE template (
    templateID integer NOT NULL PRIMARY KEY,
    boorstaattemplateID integer
        REFERENCES boorstaattemplate (boorstaattemplateID) DEFERRABLE INITIALLY DEFERRED,
    naam varchar(100) NOT NULL,
    omschrijving varchar(255)
);

-- parameter_multiply_fact is text: a factor such as 0.01, or empty.
CREATE TABLE ref_parameter (
    parameterID integer NOT NULL PRIMARY KEY,
    parameter_code varchar(50) NOT NULL,
    typeID integer NOT NULL REFERENCES ref_type (typeID) DEFERRABLE INITIALLY DEFERRED,
    parameter_naam varchar(100),
    parameter_multiply_fact varchar(20),
    parameter_omschrijving varchar(255)
);

-- The list parameters 1000 and 1001 hold one row per line, in sequencenr order.
CREATE TABLE parameter (
    templateID integer NOT NULL REFERENCES template (templateID) DEFERRABLE INITIALLY DEFERRED,
    parameterID integer NOT NULL
        REFERENCES ref_parameter (parameterID) DEFERRABLE INITIALLY DEFERRED,
    sequencenr integer NOT NULL DEFAULT 1,
    waarde1 text,
    waarde2 text,
    PRIMARY KEY (templateID, parameterID, sequencenr)
);

CREATE TABLE parameter_activex (
    templateID integer NOT NULL REFERENCES template (templateID) DEFERRABLE INITIALLY DEFERRED,
    activexID integer NOT NULL REFERENCES activex (activexID) DEFERRABLE INITIALLY DEFERRED,
    parametercode integer NOT NULL,
    waarde text,
    PRIMARY KEY (templateID, activexID, parametercode)
);
